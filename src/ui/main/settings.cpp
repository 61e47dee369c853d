#include "ui/main/settings.h"

#include "io/calendar_date.h"
#include "io/settings_file.h"
#include "io/user_prefs_file.h"

namespace ziru {

MainWindowControls FileControls(const MainControls& c) {
    return {c.MotorCombo->index(), c.ScrollProp->value(), c.PropLock->index()};
}

void ReadSettings(MainContext& m) {
    for (const std::string& message : InputIni(m.workDir, m.s)) {
        m.dialogs.message(message);
    }
    ReadUserPrefs(m.workDir, m.s);
}

void WriteSettings(MainContext& m) {
    std::vector<std::string> failures = WriteIni(m.workDir, m.s, FileControls(m.c), Today());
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
