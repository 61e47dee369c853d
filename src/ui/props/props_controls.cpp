/*
 * Creates the propeller window's controls in the constructor: two menus, the list with its number
 * label, and three frames. A FrameGrid bound to each frame lays out that frame's caption, field
 * and unit rows. Each member keeps the address of the control that the window's add call returned,
 * and PropsWindow later attaches the actions and rewrites the captions.
 */
#include "ui/props/props_controls.h"

#include "toolkit/frame_grid.h"

namespace ziru {

PropsControls::PropsControls(Window& w) {
    CloseMnu = &w.addMenu("CloseMnu", "Close");
    PrefMnu = &w.addMenu("PrefMnu", "Preferences");

    // Left column: the list and the calculator, then the coefficients.
    PropsCombo = &w.add<ComboBox>("PropsCombo", Place{0, 0});
    PropNbref = &w.add<Label>("PropNbref", Place{0, 0});

    CalcFrame = &AddFrame(w, "CalcFrame", "Calculator", Place{1, 0});
    // Wide enough for the largest propeller at the highest speed (1e9 W).
    CalcFrame->setFieldWidth(1800);
    FrameGrid calc(w, *CalcFrame);
    // The fourth number of a Place is the column span, so the bar covers all three columns of the
    // first row.
    RpmScroll = &calc.add<HScrollBar>("RpmScroll", Place{0, 0, 1, 3});
    // Positions are half the speed: 60 to 50000 rpm in steps of 10 and 200 rpm.
    RpmScroll->setMin(30);
    RpmScroll->setMax(25000);
    RpmScroll->setSmallChange(5);
    RpmScroll->setLargeChange(100);
    // The fields made with row are the ones PropsWindow acts on when committed (speed, diameter,
    // pitch, blades, Kp, K2); displayRow makes the fields it only writes figures into.
    RpmTxt = &calc.row("Rotation speed", "RpmTxt", "rpm", 1, 0, "Range 60 upto 50000 rpm");
    PowerTxt =
        &calc.displayRow("Absorbed power", "PowerTxt", "W", 2, 0, "Power absorbed by the prop");
    ThrustTxt = &calc.displayRow("Thrust", "ThrustTxt", "", 3, 0, "Static thrust");
    // Thrust, torque, pitch speed and tip speed leave the row's unit empty and use a named label
    // in column 2, because ShowPropResults rewrites these captions to the units chosen in the
    // preferences.
    ThrLabl = &calc.label("ThrLabl", "gf", 3, 2);
    TorqTxt = &calc.displayRow("Torque", "TorqTxt", "", 4, 0, "Propeller load ");
    TorqLabl = &calc.label("TorqLabl", "mN.m", 4, 2);
    PspdTxt = &calc.displayRow("Pitch speed", "PspdTxt", "", 5);
    PsLabl = &calc.label("PsLabl", "m/s", 5, 2);
    TipSpdTxt = &calc.displayRow("Tip speed", "TipSpdTxt", "", 6, 0, "Propeller load ");
    TipSpdLbl = &calc.label("TipSpdLbl", "m/s", 6, 2);

    ParamFrame = &AddFrame(w, "ParamFrame", "Parameters", Place{2, 0});
    FrameGrid param(w, *ParamFrame);
    Kpower = &param.row("Kp (power)", "Kpower", "", 0, 0, "0.5 to 1.5");
    K2text = &param.row("K2 (thrust)", "K2text", "", 1);
    N100WText = &param.displayRow("n100W", "N100WText", "rpm", 2);

    // Right column: what the propeller is.
    PhysFrame = &AddFrame(w, "PhysFrame", "Physical", Place{0, 1});
    FrameGrid phys(w, *PhysFrame);
    PdiamTxt = &phys.row("Diameter", "PdiamTxt", "", 0);
    // ShowPropData recaptions both inch labels to the propeller unit in use.
    InchLabel0 = &phys.label("InchLabel(0)", "inch", 0, 2);
    PpitchTxt = &phys.row("Pitch", "PpitchTxt", "", 1);
    InchLabel1 = &phys.label("InchLabel(1)", "inch", 1, 2);
    NblTxt = &phys.row("# Blades", "NblTxt", "", 2);
    HubTxt = &phys.displayRow("Hub thickness", "HubTxt", "mm", 3);
    BoreTxt = &phys.displayRow("Bore", "BoreTxt", "mm", 4);
    ChordTxt = &phys.displayRow("Chord", "ChordTxt", "mm", 5);
    BlareaTxt = &phys.displayRow("Blade area", "BlareaTxt", "cm2", 6);
    phys.caption("Category", 7, 0);
    // Category and material have no unit, so their labels span columns 1 and 2.
    CatLabel = &phys.label("CatLabel", "", 7, 1, 2);
    phys.caption("Material", 8, 0);
    MatLabel = &phys.label("MatLabel", "", 8, 1, 2);
}

} // namespace ziru
