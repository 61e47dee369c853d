/*
 * Reads and writes the working folder's settings and preferences files through the io layer, and
 * shows their messages as dialogs. Reading also derives the external gearbox ratio. Writing
 * reports a failure once until a later write succeeds.
 */
#include "ui/main/settings.h"

#include "catalog/catalog.h"
#include "catalog/prop_library.h"
#include "core/limits.h"
#include "io/calendar_date.h"
#include "io/settings_file.h"
#include "io/user_prefs_file.h"

#include <algorithm>
#include <filesystem>

namespace ziru {

MainWindowControls FileControls(const MainControls& c) {
    return {c.MotorCombo->index(), c.ScrollProp->value(), c.PropLock->index()};
}

bool ReadSettings(MainContext& m) {
    std::error_code error;
    // Checked before InputIni runs, so the result says whether the file existed beforehand. An
    // error from exists counts as no file.
    bool there =
        std::filesystem::exists(std::filesystem::path(m.workDir) / SettingsFile(m.s), error);
    for (const std::string& message : InputIni(m.workDir, m.s)) {
        m.dialogs.message(message);
    }
    ReadUserPrefs(m.workDir, m.s);
    // The settings file keeps the overall ratio, not the external gearbox's:
    // that is the overall ratio over the motor's own (read before the
    // catalog's refill resets the overall ratio).
    AppState& s = m.s;
    // The custom motor (index 0) comes from the state's catalog. Others come from the built-in
    // catalog, with the index clamped to 1..MotorCount.
    const MotorRecord& motor =
        s.MotorIndex == 0
            ? s.MotorCatalog[0]
            : BuiltInCatalog()
                  .MotorCatalog[std::clamp<int32_t>(s.MotorIndex, 1, BuiltInCatalog().MotorCount)];
    // With an overall ratio of 12 and a motor ratio of 4, GBratio becomes 3, clamped to
    // kGBratioRange.
    if (there && motor.GearRatio > 0) {
        s.GBratio = static_cast<float>(
            std::clamp(s.TotalRatio / motor.GearRatio, kGBratioRange.min, kGBratioRange.max));
    }
    return there;
}

void WriteSettings(MainContext& m) {
    std::vector<std::string> failures = WriteIni(m.workDir, m.s, FileControls(m.c), Today());
    if (failures.empty()) {
        // Preferences are written only after the settings file succeeded.
        failures = WriteUserPrefs(m.workDir, m.s);
    }
    if (failures.empty()) {
        m.settingsWriteFailed = false;
        return;
    }
    if (!m.settingsWriteFailed) {
        m.settingsWriteFailed = true;
        for (const std::string& message : failures) {
            m.dialogs.message(message);
        }
    }
}

} // namespace ziru
