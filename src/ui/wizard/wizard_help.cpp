/*
 * Builds the step-1 help text from a fixed list of lines, joining them with the caller's line
 * break.
 */
#include "ui/wizard/wizard_help.h"

namespace ziru {

std::string WizardHelpText(const std::string& lineBreak) {
    static const char* const kLines[] = {
        "Step1 : red labels",
        "Define the aeromodel type and the user/pilot style",
        "If you choose the pilot style 'user basic ratios'",
        "You have to define in the middle frame the 'Thrust/Weight ratio'",
        "and the 'Pitch/Stall speed ratio'",
        "Define the All Up Weight and the per-wing area",
        "Define the number of wings (default 1)",
        "Define the number of propellers (default 1)",
        "Define the props number of blades (default 2)",
        "Define the number of motors (default 1)",
        "Define the propeller clearance ",
        "Define the gear box ratio (default 1)",
        "Go to the 'Preferences' menu for choosing the units",
    };
    std::string text;
    for (const char* line : kLines) {
        // A break goes only between lines, so the text neither starts nor ends with one.
        if (!text.empty()) {
            text += lineBreak;
        }
        // The lines are appended in list order, so the help reads top to bottom as written.
        text += line;
    }
    return text;
}

} // namespace ziru
