/*
 * Builds the main window's menus and controls in one constructor and keeps a pointer to each in
 * MainControls for the window's other operations. The menus come first, in menu-bar order. The
 * frames follow, placed by row and column: motor, source, ESC, gearbox and air in column 0;
 * propeller, performances and peak efficiency in column 1; the two graphs with their markers and
 * the lower-graph choice in column 2. FrameGrid puts caption, field and unit cells into one frame
 * and names the captions that have no name of their own.
 */
#include "ui/main/main_controls.h"

namespace ziru {

namespace {

// Builds one frame row by row: label | field | unit triples.
class FrameGrid {
public:
    // The grid keeps references, so the window and the frame must outlive it. Each grid is used
    // only inside the constructor.
    FrameGrid(Window& window, Frame& frame) : window_(window), frame_(frame) {}

    Label& label(const std::string& name, std::string caption, int row, int column, int span = 1) {
        // The label is one row high and `span` columns wide, placed in this grid's frame.
        Label& l = window_.add<Label>(name, frame_, Place{row, column, 1, span});
        l.setCaption(std::move(caption));
        return l;
    }
    // A caption without a name of its own.
    Label& caption(std::string text, int row, int column, int span = 1) {
        // Each name is the frame's name, then "Caption", then a count starting at 1, as in
        // MotorFrameCaption1. Each frame has one grid, so every caption in a frame gets a distinct
        // name.
        return label(frame_.name() + "Caption" + std::to_string(++captions_), std::move(text), row,
                     column, span);
    }
    TextBox& field(const std::string& name, int row, int column, std::string toolTip = {}) {
        TextBox& t = window_.add<TextBox>(name, frame_, Place{row, column});
        t.setToolTip(std::move(toolTip));
        return t;
    }
    TextBox& display(const std::string& name, int row, int column) {
        TextBox& t = field(name, row, column);
        t.setReadOnly(true);
        return t;
    }
    // Caption | field | unit on one row, starting at `column`.
    TextBox& row(std::string text, const std::string& name, std::string unit, int row,
                 int column = 0, std::string toolTip = {}) {
        // The unit goes two columns on, after the field. An empty unit adds no label and leaves
        // that column free; ImaxText's row puts TimaxText there.
        caption(std::move(text), row, column);
        TextBox& t = field(name, row, column + 1, std::move(toolTip));
        if (!unit.empty()) {
            caption(std::move(unit), row, column + 2);
        }
        return t;
    }
    TextBox& displayRow(std::string text, const std::string& name, std::string unit, int row,
                        int column = 0) {
        // this-> is needed because the int parameter `row` hides the member function inside this
        // method.
        TextBox& t = this->row(std::move(text), name, std::move(unit), row, column);
        t.setReadOnly(true);
        return t;
    }
    template <class T>
    T& add(const std::string& name, Place place) {
        // This is for controls placed without the caption pattern, such as combo boxes, buttons,
        // scroll bars and nested frames; each goes into this grid's frame.
        return window_.add<T>(name, frame_, place);
    }

private:
    Window& window_;
    Frame& frame_;
    int captions_ = 0;
};

// Frames are placed on the window's own grid, not inside another frame.
Frame& frame(Window& window, const std::string& name, std::string caption, Place place) {
    Frame& f = window.add<Frame>(name, place);
    f.setCaption(std::move(caption));
    return f;
}

} // namespace

MainControls::MainControls(Window& w) {
    // Menus, in menu-bar order.
    FilesMnu = &w.addMenu("FilesMnu", "&Files");
    OpenMnu = &FilesMnu->add("OpenMnu", "&Open");
    SaveMnu = &FilesMnu->add("SaveMnu", "&Save as");
    WizardMnu = &w.addMenu("WizardMnu", "Wizard/plane");
    WizardLibraryMnu = &WizardMnu->add("WizardLibraryMnu", "Library");
    WizardGenericMnu = &WizardMnu->add("WizardGenericMnu", "Generic");
    PrefMnu = &w.addMenu("PrefMnu", "P&references");
    PropsMnu = &w.addMenu("PropsMnu", "&Propellers");
    PropListMnu = &w.addMenu("PropListMnu", "Prop&List");
    PropListMnu->setVisible(false);
    PropListMnu->setEnabled(false);
    MnuLang = &w.addMenu("MnuLang", "Languages");
    MnuCzech = &MnuLang->add("MnuCzech", "Czech");
    MnuGerman = &MnuLang->add("MnuGerman", "Deutsch");
    MnuEnglish = &MnuLang->add("MnuEnglish", "English");
    MnuFrench = &MnuLang->add("MnuFrench", "Français");
    MnuRussian = &MnuLang->add("MnuRussian", "Russian");
    // Only English stays visible and enabled; the other four languages are created hidden and
    // disabled.
    for (Menu* language : {MnuCzech, MnuGerman, MnuFrench, MnuRussian}) {
        language->setVisible(false);
        language->setEnabled(false);
    }
    HelpMnu = &w.addMenu("HelpMnu", "&Help");
    // The menu names here are the menu names in HelpEntries, from GeneHelp to UncertaintiesMnu, in
    // the same order.
    GeneHelp = &HelpMnu->add("GeneHelp", "&General");
    ParaHelp = &HelpMnu->add("ParaHelp", "Parame&ters");
    Customize = &HelpMnu->add("Customize", "&Custom");
    PropHelp = &HelpMnu->add("PropHelp", "Propeller");
    Temperature = &HelpMnu->add("Temperature", "Temperature");
    ResultsMnu = &HelpMnu->add("ResultsMnu", "Results/Graphs");
    PrefHelp = &HelpMnu->add("PrefHelp", "Preferences");
    UncertaintiesMnu = &HelpMnu->add("UncertaintiesMnu", "Uncertainties");
    AboutMnu = &w.addMenu("AboutMnu", "&About");
    AboutBoxMnu = &AboutMnu->add("AboutBoxMnu", "About");
    DealersMnu = &AboutMnu->add("DealersMnu", "dealers");
    QuitMnu = &w.addMenu("QuitMnu", "&Quit");

    // Left column: motor, source and ESC, gearbox, air.
    MotorFrame = &frame(w, "MotorFrame", "Motor", Place{0, 0});
    FrameGrid motor(w, *MotorFrame);
    // The motor list spans the frame's first three columns, across from the caption, field and
    // unit columns below it.
    MotorCombo = &motor.add<ComboBox>("MotorCombo", Place{0, 0, 1, 3});
    MechCmd = &motor.add<Button>("MechCmd", Place{1, 0});
    MechCmd->setToolTip("More details (click)");
    Pict = &motor.add<Button>("Pict", Place{1, 1});
    Pict->setCaption("picture");
    Pict->setToolTip("of selected motor");
    RppText =
        &motor.row("Rm @ 20", "RppText", "ohm", 2, 0, "Internal terminal to terminal resistance");
    IoText = &motor.row("Io (no load)", "IoText", "A", 3, 0, "No load current full throttle");
    VoText = &motor.row("voltage for Io no load", "VoText", "V", 4);
    // Kv is built from separate pieces rather than with row(), so that its caption gets its own
    // name, KvLabel.
    KvLabel = &motor.label("KvLabel", "Kv", 5, 0);
    KvText = &motor.field("KvText", 5, 1, "No load Kv");
    motor.caption("rpm/V", 5, 2);
    // This row has an empty unit, so the time field takes column 2 and its "min" caption takes
    // column 3, and Imax and its time share one row.
    ImaxText = &motor.row("Imax A / minute", "ImaxText", "", 6, 0, "for info");
    TimaxText = &motor.field("TimaxText", 6, 2, "for info");
    motor.caption("min", 6, 3);
    // The weight caption goes in column 0, after the field, and the unit is a named label,
    // WeUnitLabel, with "g" as its first caption.
    WeText =
        &motor.field("WeText", 7, 1, "Important for a custom, Play a role on thermal behaviour");
    motor.caption("weight", 7, 0);
    WeUnitLabel = &motor.label("WeUnitLabel", "g", 7, 2);
    MotorIndexLabel = &motor.label("MotorIndexLabel", "", 8, 0, 3);
    PeakEffLabel = &motor.label("PeakEffLabel", "", 9, 0, 3);
    // This label is created hidden. It spans three columns, like the motor index label above it.
    PeakEffLabel->setVisible(false);

    SourceFrame = &frame(w, "SourceFrame", "Battery or Power supply", Place{1, 0});
    FrameGrid source(w, *SourceFrame);
    VbatText = &source.row("Voltage V", "VbatText", "", 0, 0, "No load voltage");
    RibatText = &source.row("Int. resistance ohm", "RibatText", "", 1, 0, "Source internal Ri");
    PackCombo = &source.add<ComboBox>("PackCombo", Place{2, 0});
    ScrollPack = &source.add<HScrollBar>("ScrollPack", Place{2, 1});
    PackNb = &source.label("PackNb", "", 2, 2);

    EscFrame = &frame(w, "EscFrame", "ESC", Place{1, 0});
    FrameGrid esc(w, *EscFrame);
    ImaxESCText = &esc.row("Imax A", "ImaxESCText", "", 0, 0, "ESC max current");
    RiESCText = &esc.row("Esc internal Ri", "RiESCText", "", 1, 0, "Int. resistance ohm");
    IescText = &esc.row("Own current mA", "IescText", "", 2, 0,
                        "ESC consumption, No Load, Throttle min current");

    GearboxFrame = &frame(w, "GearboxFrame", "Gear box (external)", Place{2, 0});
    FrameGrid gearbox(w, *GearboxFrame);
    GBratioText = &gearbox.row("Ratio 1 :", "GBratioText", "", 0, 0, "Enter figure >1 for reducer");
    // The efficiency row starts at column 3, on the same row as the ratio's caption and field.
    GBeffText = &gearbox.row("Efficiency %", "GBeffText", "", 0, 3, "lower for multi stage GB");

    AirDataFrame = &frame(w, "AirDataFrame", "Air data", Place{3, 0});
    FrameGrid air(w, *AirDataFrame);
    AirTempLabel = &air.label("AirTempLabel", "Air temperature", 0, 0);
    AirTempValue = &air.label("AirTempValue", "", 0, 1);
    AirTempUnit = &air.label("AirTempUnit", "", 0, 2);
    AltitudeLabel = &air.label("AltitudeLabel", "Altitude", 1, 0);
    AltitudeValue = &air.label("AltitudeValue", "", 1, 1);
    AltitudeUnit = &air.label("AltitudeUnit", "", 1, 2);
    DensityLabel = &air.label("DensityLabel", "", 2, 0);
    DensityValue = &air.label("DensityValue", "", 2, 1);
    DensityUnit = &air.label("DensityUnit", "", 2, 2);
    // The three value labels are aligned right, so their figures line up against the unit column.
    for (Label* value : {AirTempValue, AltitudeValue, DensityValue}) {
        value->setAlign(Align::Right);
    }

    // Middle column: propeller, performances, peak efficiency.
    PropFrame = &frame(w, "PropFrame", "Propeller", Place{0, 1});
    PropFrame->setToolTip("generic or from propellers library");
    FrameGrid prop(w, *PropFrame);
    // The option group belongs to the window, but its buttons are placed in PropFrame. Index 0 is
    // generic, 1 is library and 2 is no load; each button is two columns wide, together covering
    // columns 0 to 5.
    OptionProp = &w.addOptionGroup("OptionProp");
    const char* kinds[] = {"generic", "library", "no load"};
    for (int i = 0; i < 3; ++i) {
        OptionProp->add(i, PropFrame, Place{0, 2 * i, 1, 2}).setCaption(kinds[i]);
    }
    ScrollProp = &prop.add<HScrollBar>("ScrollProp", Place{1, 0, 1, 6});
    // The propeller scroll bar runs from 1 to 10, starts at 1 and spans all six columns of row 1.
    ScrollProp->setMin(1);
    ScrollProp->setMax(10);
    ScrollProp->setValue(1);
    ScanLabel = &prop.label("ScanLabel", "000>015<020", 2, 0, 2);
    PropBrand = &prop.label("PropBrand", "", 3, 0, 2);
    PropBrand->setToolTip("Prop brand");
    PropText = &prop.label("PropText", "", 3, 2, 4);
    PropText->setToolTip("Prop reference");
    PdiamText = &prop.row("Diameter", "PdiamText", "", 4);
    InchLabel0 = &prop.label("InchLabel(0)", "inch", 4, 2);
    PpitchText = &prop.row("Pitch", "PpitchText", "", 4, 3);
    InchLabel1 = &prop.label("InchLabel(1)", "inch", 4, 5);
    NblText = &prop.row("# Blades", "NblText", "", 5);
    Kpower = &prop.row("Kp (power)", "Kpower", "", 5, 3, "0.5 to 1.5");
    K2text = &prop.row("K2 (thrust)", "K2text", "", 6, 0, "Thrust coefficient");
    N100WText = &prop.displayRow("n100W rpm", "N100WText", "", 6, 3);
    N100WText->setToolTip("Rot.speed for 100 W AirD 0m, 20°C");
    FramePeakeff = &prop.add<Frame>("FramePeakeff", Place{7, 0, 1, 3});
    // The peak-eff button is added through the window into FramePeakeff, a frame nested in
    // PropFrame, because the grid places controls only into its own frame.
    Poptimum = &w.add<OptionButton>("Poptimum", *FramePeakeff, Place{0, 0});
    Poptimum->setCaption("peak eff");
    Poptimum->setToolTip("Go to peakeff");
    PropLock = &prop.add<ComboBox>("PropLock", Place{7, 3, 1, 3});
    PropLock->setToolTip("Library prop. change mode");

    PerfFrame = &frame(w, "PerfFrame", "Performances (WOT)", Place{1, 1});
    FrameGrid perf(w, *PerfFrame);
    // Every value in this frame is a read-only display except TimeMotOnText, the one field the
    // user types into here.
    ImText = &perf.displayRow("Current A", "ImText", "", 0);
    VmotText = &perf.displayRow("Voltage V", "VmotText", "", 0, 3);
    PinPText = &perf.displayRow("In power W", "PinPText", "", 1);
    POutPText = &perf.displayRow("Out power W", "POutPText", "", 1, 3);
    Motrpm = &perf.displayRow("Motor rpm", "Motrpm", "", 2);
    PrpmText = &perf.displayRow("Prop rpm", "PrpmText", "", 2, 3);
    ThrustText = &perf.displayRow("Thrust", "ThrustText", "", 3);
    ThrLabel = &perf.label("ThrLabel", "gf", 3, 2);
    PitchSpmsText = &perf.displayRow("Pitch speed", "PitchSpmsText", "", 3, 3);
    PSLabel = &perf.label("PSLabel", "m/s", 3, 5);
    TorqueText = &perf.displayRow("Torque", "TorqueText", "", 4);
    TorqLabel = &perf.label("TorqLabel", "mN.m", 4, 2);
    PeffText = &perf.displayRow("Efficiency %", "PeffText", "", 4, 3);
    TempLabel = &perf.label("TempLabel", "", 5, 0);
    TempText = &perf.display("TempText", 5, 1);
    TimeMotOnText =
        &perf.row("Motor ON time minute", "TimeMotOnText", "", 6, 0, "for the red curve");
    // PropSpeedCmd sits on row 6 and MorePerfsCmd on row 5, both spanning columns 3 and 4.
    PropSpeedCmd = &perf.add<Button>("PropSpeedCmd", Place{6, 3, 1, 2});
    PropSpeedCmd->setCaption("Prop. speed");
    PropSpeedCmd->setToolTip("Click here for blade end speed");
    MorePerfsCmd = &perf.add<Button>("MorePerfsCmd", Place{5, 3, 1, 2});
    MorePerfsCmd->setCaption("More perfs");
    EtaIndicator = &perf.label("EtaIndicator", "", 7, 0, 2);
    EtaIndicator->setAlign(Align::Center);
    perf.caption("green=excellent red=poor", 7, 2, 4);

    PeakEffFrame = &frame(w, "PeakEffFrame", "Short-time-ON Peakeff @ ", Place{2, 1});
    FrameGrid peak(w, *PeakEffFrame);
    // Each peak value is a caption on row 0 over a named, right-aligned label on row 1 of the same
    // column; the lambda returns the value label.
    auto peakValue = [&](const std::string& name, const char* caption, int column) {
        peak.caption(caption, 0, column).setAlign(Align::Right); // over its figure
        Label& value = peak.label(name, "", 1, column);
        value.setAlign(Align::Right);
        return &value;
    };
    PeakEtaValue = peakValue("PeakEtaValue", "eff %", 0);
    PeakCurrentValue = peakValue("PeakCurrentValue", "current A", 1);
    PeakPinValue = peakValue("PeakPinValue", "In W", 2);
    PeakPoutValue = peakValue("PeakPoutValue", "Out W", 3);

    // Right column: the two graphs, growing with the window.
    EtaI_Pict = &w.add<PictureBox>("EtaI_Pict", Place{0, 2, 1, 1, true});
    // Both graphs start at 7200 by 4300.
    EtaI_Pict->setSize(7200, 4300);
    EtaI_Pict->setToolTip("Blue dot for very short time motor ON");
    // P_Mark0 is colored cyan and P_Mark keeps its default color; both are markers on the
    // efficiency graph, while W_mark is on the lower graph.
    P_Mark0 = &w.add<Marker>("P_Mark0", *EtaI_Pict);
    P_Mark0->setColor({0, 255, 255});
    P_Mark = &w.add<Marker>("P_Mark", *EtaI_Pict);
    LowerFrame = &frame(w, "LowerFrame", "Lower graph", Place{1, 2});
    // The lower-graph choices are 0 for power, 1 for motor speed and 2 for temperature, one per
    // row of LowerFrame.
    LowerOption = &w.addOptionGroup("LowerOption");
    const char* lower[] = {"Power In(G)  Out(Red)", "Motor speed", "Temperature (estim.)"};
    for (int i = 0; i < 3; ++i) {
        LowerOption->add(i, LowerFrame, Place{i, 0}).setCaption(lower[i]);
    }
    Wpict = &w.add<PictureBox>("Wpict", Place{2, 2, 1, 1, true});
    Wpict->setSize(7200, 4300);
    W_mark = &w.add<Marker>("W_mark", *Wpict);
    // The two shift buttons share the name HorizShift and are told apart by their index, 0 and 1.
    HorizShift0 = &w.add<Button>("HorizShift", 0, nullptr, Place{3, 2});
    HorizShift0->setCaption("<--");
    HorizShift1 = &w.add<Button>("HorizShift", 1, nullptr, Place{3, 2});
    HorizShift1->setCaption("-->");

    // The path and warning labels take rows 0 and 1 of kFooterColumn.
    LabelPath = &w.add<Label>("LabelPath", Place{0, kFooterColumn, 1, 1, true});
    warninglabel = &w.add<Label>("warninglabel", Place{1, kFooterColumn});
}

} // namespace ziru
