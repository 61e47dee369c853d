/*
 * Builds the texts of the Help menu as single strings. Each text is a list of indented lines, and
 * compose joins them with the state's LineBreak. HelpEntries pairs each text function with its
 * menu name, its window caption and its window size in twips. The texts read the state for
 * LineBreak, and two of them also read it for MotorListHelp and MakerName. The entry table is
 * built on the first call and kept from then on, so every caller sees the same rows in the same
 * order.
 */
#include "ui/main/help_texts.h"

#include "ui/main/prop_display.h"

namespace ziru {

namespace {

// One line of a help text: its indent in spaces and its words.
struct Line {
    // The number of spaces put before the text. The lines here use 0 for a heading and 5 or 6 for
    // an item under it.
    int indent;
    std::string text;
};

// Lines joined by LineBreak; `closed` adds one after the last line as well.
std::string compose(const AppState& s, const std::vector<Line>& lines, bool closed) {
    // The result starts empty, so an empty list gives an empty string whatever `closed` is.
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        out += std::string(lines[i].indent, ' ') + lines[i].text;
        // The break goes after every line but the last, and after the last too only when closed.
        // For example, three lines with closed false give two breaks and end on the third line's
        // words; with closed true they give three breaks.
        if (closed || i + 1 < lines.size()) {
            out += s.LineBreak;
        }
    }
    return out;
}

} // namespace

std::string GeneralHelpText(const AppState& s) {
    // MotorListHelp is put in front with no LineBreak of its own, so whether the composed lines
    // start on a new line depends on how that text ends.
    return s.MotorListHelp +
           compose(s,
                   {{0, "Custom motor is available := top of the list"},
                    {0, "Informations : motor parameters Rm @ 20°C, Io, Kv(no current), weight"},
                    {0, "Top graph : motor efficiency versus motor current (WOT)"},
                    {0, "Bottom graph : Output(prop) power versus motor current"},
                    {0, "You can edit the input boxes (in black) for a custom motor or propeller"},
                    {0, "(boxes in grey are not editable)"}},
                   true);
}

// The indent of 0 marks the section headings (Source, ESC, Motor, Gear box) and 5 or 6 marks their
// items. The motor section puts the state's MakerName into one of its lines, so this text changes
// with that value.
std::string ParametersHelpText(const AppState& s) {
    return compose(s,
                   {{0, "Source"},
                    {5, "Voltage : no load battery pack"},
                    {5, "Resistance : internal pack Ri"},
                    {5, "Combo list : user or times cell typical voltage LiPo, .. NiCd"},
                    {0, "Electronic Speed Controler (ESC)"},
                    {5, "Resistance : internal ESC Ri"},
                    {5, "Consumption : ESC current (mA) @ zero throttle"},
                    {0, "Motor"},
                    {5, "Select a " + s.MakerName + " reference"},
                    {5, "Resistance Rm:"},
                    {6, "*  2 input wires (on 3) for a brushless motor"},
                    {6, "*  averaged R for a brushed motor"},
                    {5, "Io (no load) : current (A) @ V volt"},
                    {5, "Peakeff (theory) : from formula vs V, Io, Rm (without RiESC)"},
                    {5, "Kv(no current) : speed coefficient Kv = rpm0/(V- Rm Io)"},
                    {5, "If you edit any parameter, motor becomes a customized one"},
                    {0, "Gear box"},
                    {5, "Ratio : motor / prop angular speed"},
                    {5, "Efficiency : if unknown enter 0"}},
                   true);
}

// Closed, like the general text: the last line gets a break too.
std::string CustomHelpText(const AppState& s) {
    return compose(s,
                   {{0, "You can define a custom motor (list top)"},
                    {0, "   * by modifying motor parameters Ri, Io, Kv(no load)"},
                    {0, "   * by selecting in the motor list-box (top line)"},
                    {0, "   * don't forget to enter the real weight of your custom motor"},
                    {0, "Custom parameters are kept when you quit the program."},
                    {0, "You can edit the input boxes (in black)"},
                    {0, "(boxes in grey are not editable, just for info)"}},
                   true);
}

// Left open (closed false): the text ends on its last line with no trailing break.
std::string TemperatureHelpText(const AppState& s) {
    return compose(s,
                   {{0, "The temperature effect is very important"},
                    {0, "   * for the operating point"},
                    {0, "   * for the motor efficiency"},
                    {0, "The effect is due to the increase of coils (copper) resistance"},
                    {0, "This program has no particular option for specific airflow or cooling"},
                    {0, "So temperature indication is approximative (around at stator flange)"},
                    {0, "Choose in the frame 'performances' the time the motor is ON"},
                    {0, "(red curve efficiency vs current)"}},
                   false);
}

// The indent of 5 sets each detail under its heading line, in the same way as the parameters text.
std::string ResultsHelpText(const AppState& s) {
    return compose(s,
                   {{0, "Eta% = motor efficiency including ESC losses"},
                    {5, "Blue curve: Eta% @ ambient temperature"},
                    {5, "Red curve : Eta% when temperature rises"},
                    {5, "Red curve : Avoid dotted part right of Max Power, efficiency < 50%"},
                    {5, "Small circles correspond to the propeller load"},
                    {0, "Operating a propeller:"},
                    {5, "Figures are 'order of magnitude' due to different uncertainties :"},
                    {5, "Motor Rm, slope Io(no load) could be approximative"},
                    {5, "Kv could be approximative by aging (mag flux decrease)"},
                    {5, "Thermal resistance and time constant are generally estimated"},
                    {5, "Cooling the motor can lower the temperature"},
                    {5, "Propeller pitch is not well known"},
                    {5, "All results are < Full Throttle max PWM >"}},
                   true);
}

// The empty lines still get a LineBreak each, so they show as blank lines between the unit list,
// the brand note and the toggles.
std::string PreferencesHelpText(const AppState& s) {
    return compose(s,
                   {{0, "Preferences menu is for selecting units:"},
                    {0, "    Motor dimensions : 1 inch = 25.4 millimeter"},
                    {0, "    Motor mass : 1 ounce = 28.34952 gram"},
                    {0, "    Propeller dimensions : 1 inch = 25.4 millimeter"},
                    {0, "    Thrust (force): 1 ounce-force = 28.34952 gram-force "},
                    {0, "    Torque : 1 ounce-force inch = 7.06155 millinewton meter"},
                    {0, "    Velocity : 1 mph = 1.609344 km/h"},
                    {0, "    Altitude : 1 foot = 0.3048 m"},
                    {0, ""},
                    {0, "Brand filtering is available in Preferences menu"},
                    {0, ""},
                    {0, "Background : toggle black/white(for printer)"},
                    {0, "Warnings : toggle yes/no"}},
                   false);
}

// The leading space on each line is part of the text, so it adds to the indent: a line with indent
// 5 starts after six spaces.
std::string UncertaintiesHelpText(const AppState& s) {
    return compose(
        s,
        {{0, " Kv influence (rpm/V)"},
         {5, " Kv is subject to dispersion at the factory (magnets strength ..)"},
         {5, " Kv could depends of the ESC timing"},
         {0, " Io(A) no load current"},
         {5, " Io depends of the motor temperature"},
         {0, " ESC losses"},
         {5, " Some dynamic internal resistance is estimated"},
         {5, " That value is related to the maximum current Imax"},
         {5, " The user can edit this value"},
         {0, " Battery voltage and internal resistance"},
         {5, " The user has to input-edit the right values"},
         {5, " Particularly the internal resistance of the source"},
         {0, " Overall accuracy is estimated around plus or minus 8%, if all input are correct."}},
        false);
}

const std::vector<HelpEntry>& HelpEntries() {
    // Each row holds the menu name, the window caption, the height and width in twips, and the
    // text function. The menu names are the same as the names that MainControls gives the Help
    // menu entries, in the same order. The height comes before the width, which is the order
    // HelpWindow::show takes them.
    static const std::vector<HelpEntry> entries = {
        {"GeneHelp", "Help (general)", 2800, 6400, GeneralHelpText},
        {"ParaHelp", "Help (parameters)", 4800, 5400, ParametersHelpText},
        {"Customize", "Help (Custom motor)", 2400, 5900, CustomHelpText},
        {"PropHelp", "Help (propeller)", 4800, 6500, PropellerHelpText},
        {"Temperature", "Help (Temperature)", 2600, 5400, TemperatureHelpText},
        {"ResultsMnu", "Help (results/graphs)", 3600, 5600, ResultsHelpText},
        {"PrefHelp", "Help (preferences)", 3600, 5500, PreferencesHelpText},
        {"UncertaintiesMnu", "Uncertainties", 3600, 6500, UncertaintiesHelpText},
    };
    // The reference is to the function-local static, built once on the first call and shared by
    // every later call.
    return entries;
}

} // namespace ziru
