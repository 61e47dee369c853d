/*
 * Builds the preferences window's controls as two columns of frames. Inside each frame a FrameGrid
 * places captions, fields and option groups by row and column. Each option group's button index is
 * its caption's position in the list given here, and preferences_window relies on that order to
 * map buttons to units. The lists start empty, and the text fields and density label get their
 * real text only when the window loads.
 */
#include "ui/prefs/prefs_controls.h"

#include "toolkit/frame_grid.h"

#include <initializer_list>

namespace ziru {

namespace {

// An option group in one row of a frame, its buttons from `column` on.
OptionGroup& options(Window& w, FrameGrid& grid, const std::string& name, int row, int column,
                     std::initializer_list<const char*> captions) {
    // Button i takes the i-th caption and sits at column + i of the row. Example: SpeedOption,
    // from column 1, puts m/s at column 1, km/h at 2 and mph at 3.
    OptionGroup& group = w.addOptionGroup(name);
    int index = 0;
    for (const char* caption : captions) {
        group.add(index, &grid.frame(), Place{row, column + index}).setCaption(caption);
        ++index;
    }
    return group;
}

} // namespace

PrefsControls::PrefsControls(Window& w) {
    CloseMenu = &w.addMenu("CloseMenu", "Close to accept-return");

    // Left column: the air, then the graphs and the warnings.
    TempFrame = &AddFrame(w, "TempFrame", "Temperature", Place{0, 0});
    FrameGrid temp(w, *TempFrame);
    temp.caption("Air temperature", 0, 0, 3);
    TambText = &temp.field("TambText", 1, 0);
    TunitOption = &options(w, temp, "TunitOption", 1, 1, {"°C", "°F"});
    ISA_Check = &temp.add<CheckBox>("ISA_Check", Place{2, 0, 1, 3});
    ISA_Check->setCaption("Intl.Std Altitude");

    AltFrame = &AddFrame(w, "AltFrame", "Altitude", Place{1, 0});
    FrameGrid alt(w, *AltFrame);
    ZText = &alt.field("ZText", 0, 0);
    ZOption = &options(w, alt, "ZOption", 0, 1, {"m", "ft"});
    // This placeholder is replaced with AirDensityCaption whenever DisplayAirD runs.
    AirDLabel = &alt.label("AirDLabel", "Air density                              kg/m3", 1, 0, 3);

    BackgroundFrame = &AddFrame(w, "BackgroundFrame", "Background", Place{2, 0});
    FrameGrid background(w, *BackgroundFrame);
    // The button index becomes BlackOnWhite, so black must stay first.
    BlackOption = &options(w, background, "BlackOption", 0, 0, {"black", "white (for print)"});

    WarningFrame = &AddFrame(w, "WarningFrame", "Warnings", Place{3, 0});
    FrameGrid warning(w, *WarningFrame);
    // Index 1, "No", is the one that silences warnings.
    WarningOption = &options(w, warning, "WarningOption", 0, 0, {"Yes", "No"});

    // Right column: display units, the propeller, the wizard.
    GeneralFrame = &AddFrame(w, "GeneralFrame", "General (motor - plane)", Place{0, 1});
    FrameGrid general(w, *GeneralFrame);
    general.caption("Weight", 0, 0);
    WeOption = &options(w, general, "WeOption", 0, 1, {"g", "oz"});
    general.caption("Dimensions", 1, 0);
    MdimOption = &options(w, general, "MdimOption", 1, 1, {"inch", "metric"});

    PropResultsFrame = &AddFrame(w, "PropResultsFrame", "Propeller results", Place{1, 1});
    FrameGrid results(w, *PropResultsFrame);
    results.caption("Speed", 0, 0);
    SpeedOption = &options(w, results, "SpeedOption", 0, 1, {"m/s", "km/h", "mph"});
    results.caption("Torque", 1, 0);
    TorcOption = &options(w, results, "TorcOption", 1, 1, {"mN.m", "ozf.in"});
    results.caption("Thrust", 2, 0);
    ThrustOption = &options(w, results, "ThrustOption", 2, 1, {"gf", "ozf"});

    PropFrame = &AddFrame(w, "PropFrame", "Propeller", Place{2, 1});
    FrameGrid prop(w, *PropFrame);
    prop.caption("Diam-pitch", 0, 0);
    PdimOption = &options(w, prop, "PdimOption", 0, 1, {"inch", "cm"});
    prop.caption("Filter", 1, 0);
    // The combo boxes are empty here and are filled by loadLists on each load.
    PropFilterCombo = &prop.add<ComboBox>("PropFilterCombo", Place{1, 1, 1, 2});
    // The field starts empty, and showRatio fills it from DPratioDefault.
    DovPText = &prop.row("Default diam./ pitch", "DovPText", "", 2);

    WizardFrame = &AddFrame(w, "WizardFrame", "Plane wizard", Place{3, 1});
    FrameGrid wizard(w, *WizardFrame);
    wizard.caption("Power/weight", 0, 0);
    P_WCombo = &wizard.add<ComboBox>("P_WCombo", Place{0, 1});
    wizard.caption("Wing load", 1, 0);
    WLCombo = &wizard.add<ComboBox>("WLCombo", Place{1, 1});
}

} // namespace ziru
