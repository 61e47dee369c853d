#include "cli/project_open.h"

#include "catalog/motor_catalog.h"
#include "cli/calc_error.h"
#include "cli/fresh_state.h"
#include "core/startup.h"
#include "io/file_access.h"
#include "io/state_file_reader.h"
#include "model/battery_packs.h"
#include "model/motor_choice.h"

namespace ziru {

namespace {

// A message of the program with its line breaks as "\n" alone.
std::string plainLines(std::string text) {
    for (size_t at = text.find("\n\r"); at != std::string::npos; at = text.find("\n\r", at)) {
        text.erase(at + 1, 1);
    }
    return text;
}

ChangeMode changeModeOf(const AppState& s) {
    return s.PropLockMode == 0 ? ChangeMode::ToKeep : ChangeMode::Auto;
}

// The main window's loading with the state kept: the catalog, the motor
// chosen (before the change-mode list has a selection), then the pack list.
ChainResult reloadMainWindow(AppState& s) {
    ++s.LoadCount;
    InitCatalogTexts(s);
    Motor_List(s);
    ChooseMotor(s, s.MotorIndex);
    ChainResult r = Recompute(s, ChangeMode::None);
    const BatteryPack& pack = kBatteryPacks[s.PackIndex];
    if (pack.hasCells()) {
        s.PackCellVoltage = pack.cellVoltage;
        s.PackCellCount = NearestCellCount(pack, s.Vbat);
        s.Vbat = PackVoltage(pack, s.PackCellCount);
        r = Recompute(s, changeModeOf(s));
    }
    return r;
}

} // namespace

OpenedProject OpenProject(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        throw CalcError("cannot read \"" + path.string() + "\"");
    }
    OpenedProject opened;
    opened.state = FreshState();
    AppState& s = *opened.state;
    Recompute(s, ChangeMode::None); // the fresh start's computation
    for (const std::string& message : ReadStateText(*text, s, StateFileKind::Project)) {
        opened.notes.push_back({path.string(), plainLines(message), true});
    }
    opened.chain = reloadMainWindow(s);
    return opened;
}

} // namespace ziru
