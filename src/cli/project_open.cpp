#include "cli/project_open.h"

#include "catalog/motor_catalog.h"
#include "cli/calc_error.h"
#include "cli/fresh_state.h"
#include "core/startup.h"
#include "io/file_access.h"
#include "io/project_file.h"
#include "model/battery_packs.h"
#include "model/motor_choice.h"
#include "model/restore.h"

namespace ziru {

namespace {

// A message of the program with its line breaks as "\n" alone.
std::string plainLines(std::string text) {
    for (size_t at = text.find("\n\r"); at != std::string::npos; at = text.find("\n\r", at)) {
        text.erase(at + 1, 1);
    }
    return text;
}

// The main window's loading with the setup read kept: the catalog, the
// propeller at its position, the motor chosen as the file had it, then the
// pack's cell count (the voltage as read).
ChainResult reloadMainWindow(AppState& s) {
    ++s.LoadCount;
    InitCatalogTexts(s);
    Motor_List(s);
    RestoreAfterReading(s);
    ChooseMotor(s, s.MotorIndex, MotorChosenBy::Restore);
    const BatteryPack& pack = kBatteryPacks[s.PackIndex];
    if (pack.hasCells()) {
        s.PackCellVoltage = pack.cellVoltage;
        s.PackCellCount = NearestCellCount(pack, s.Vbat);
    }
    return Recompute(s, ChangeMode::Restore);
}

} // namespace

OpenedProject OpenProject(const std::filesystem::path& path) {
    if (!ReadWholeFile(path)) {
        throw CalcError("cannot read \"" + path.string() + "\"");
    }
    OpenedProject opened;
    opened.state = FreshState();
    AppState& s = *opened.state;
    Recompute(s, ChangeMode::None); // the fresh start's computation
    for (const std::string& message : InputProject(path, s)) {
        opened.notes.push_back({path.string(), plainLines(message), true});
    }
    opened.chain = reloadMainWindow(s);
    return opened;
}

} // namespace ziru
