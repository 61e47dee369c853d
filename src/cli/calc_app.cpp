/*
 * Builds the ziru-calc command line with CLI11 and turns the one subcommand given into a Report.
 * Each subcommand is registered with its own output options and a closure. Parsing fills the
 * CalcApp fields those closures read: setup_, prop_, plane_, order_, file_ and the rest. run()
 * then finds the subcommand that parsed and calls its closure with that subcommand's unit system.
 * Each closure starts from a fresh state, applies the options, and runs either the main window's
 * chain or the wizard's sizing before handing the result to a report builder. RunCalc maps help,
 * parse errors, CalcError and corrected inputs to the exit codes 0, 1 and 2.
 */
#include "cli/calc_app.h"

#include "cli/calc_error.h"
#include "cli/catalog_reports.h"
#include "cli/curve_report.h"
#include "cli/find_report.h"
#include "cli/fresh_state.h"
#include "cli/lookup.h"
#include "cli/plane_inputs.h"
#include "cli/point_report.h"
#include "cli/project_open.h"
#include "cli/prop_choice.h"
#include "cli/props_report.h"
#include "cli/report_writers.h"
#include "cli/setup_inputs.h"
#include "cli/unit_system.h"
#include "cli/wizard_report.h"
#include "finder/proposal.h"
#include "wizard/wizard_state.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <deque>
#include <functional>

namespace ziru {

namespace {

// What every subcommand takes besides its own options.
struct OutputOptions {
    // Stays empty unless --units is given; the IsMember check lets only "metric" or "imperial" in.
    std::string units;
    bool json = false, csv = false;

    UnitSystem system() const { return UnitSystemNamed(units); }
    OutputForm form() const {
        // Text is the form when neither flag is set. JSON would win if both were set, but the
        // excludes rule in addOutputOptions stops that at parse time.
        return json ? OutputForm::Json : csv ? OutputForm::Csv : OutputForm::Text;
    }
};

void addOutputOptions(CLI::App& sub, OutputOptions& o) {
    sub.add_option("--units", o.units,
                   "Units shown and typed: metric, or imperial (default: the program's, "
                   "propellers in inches and the rest metric)")
        ->check(CLI::IsMember({"metric", "imperial"}));
    CLI::Option* json = sub.add_flag("--json", o.json, "Print one JSON document");
    // excludes makes CLI11 reject --json and --csv together, so form() never has to settle a
    // clash.
    sub.add_flag("--csv", o.csv, "Print CSV")->excludes(json);
}

// A fresh state that shows its figures in `units`.
std::unique_ptr<AppState> freshStateIn(UnitSystem units) {
    auto s = FreshState();
    ApplyUnitSystem(*s, units);
    return s;
}

// A state with the setup options applied, the chain run as the main window
// runs it after a change ("Auto"), and the notes on the values given.
struct Computed {
    std::unique_ptr<AppState> state;
    ChainResult chain;
    InputNotes notes;
};

// The order matters. The setup options go in first so their corrections land in c.notes, then the
// propeller kind is chosen, and only then is the chain run on the finished state. Running the
// chain earlier would compute from defaults.
Computed compute(const SetupOptions& setup, const PropOptions& prop, UnitSystem units) {
    Computed c;
    c.state = freshStateIn(units);
    ApplySetup(*c.state, setup, c.notes);
    ChoosePropKind(*c.state, prop);
    c.chain = Recompute(*c.state, ChangeMode::Auto);
    return c;
}

Report pointCommand(const SetupOptions& setup, const PropOptions& prop, UnitSystem units) {
    Computed c = compute(setup, prop, units);
    // ChooseProp picks the reported propeller point out of the chain with the propeller options,
    // and it may add its own notes beside those from ApplySetup.
    PropPoint point = ChooseProp(*c.state, c.chain, prop, c.notes);
    Report r = PointReport(*c.state, point, c.chain.preselection);
    r.notes = std::move(c.notes);
    return r;
}

Report propsCommand(const SetupOptions& setup, PropsListing listing, UnitSystem units) {
    // props and curve take no propeller options, so an empty PropOptions is passed.
    Computed c = compute(setup, {}, units);
    Report r = PropsReport(*c.state, c.chain, listing);
    r.notes = std::move(c.notes);
    return r;
}

Report curveCommand(const SetupOptions& setup, UnitSystem units) {
    Computed c = compute(setup, {}, units);
    Report r = CurveReport(*c.state, c.chain.curves);
    r.notes = std::move(c.notes);
    return r;
}

// Nothing is recomputed here. The point and preselection come from the chain that OpenProject
// returned, and the unit system is applied to the opened state afterwards.
Report openCommand(const std::string& file, UnitSystem units) {
    OpenedProject opened = OpenProject(file);
    AppState& s = *opened.state;
    ApplyUnitSystem(s, units);
    Report r = PointReport(s, opened.chain.point, opened.chain.preselection);
    r.notes = std::move(opened.notes);
    return r;
}

// A fresh state with the plane options applied and the wizard's chain run
// on it, as the wizard shows it when opened on that plane.
struct Proposed {
    std::unique_ptr<AppState> state;
    WizardResult result;
    InputNotes notes;
};

// Setup options go in before the plane options, both collecting notes. The wizard's result is
// returned and is also stored into the state, so a later Recompute on that state (as in
// findCommand) starts from the proposal.
Proposed propose(const PlaneOptions& plane, const SetupOptions& setup, UnitSystem units) {
    Proposed p;
    p.state = freshStateIn(units);
    ApplySetup(*p.state, setup, p.notes);
    ApplyPlane(*p.state, plane, p.notes);
    p.result = SizePowerSystem(WizardInputsOf(*p.state));
    StoreWizardResult(*p.state, p.result);
    return p;
}

Report wizardCommand(const PlaneOptions& plane, UnitSystem units) {
    // The wizard subcommand has no setup options, so an empty SetupOptions is passed to propose.
    Proposed p = propose(plane, {}, units);
    Report r = WizardReport(*p.state, p.result);
    r.notes = std::move(p.notes);
    return r;
}

Report findCommand(const PlaneOptions& plane, const SetupOptions& setup, UnitSystem units) {
    Proposed p = propose(plane, setup, units);
    // The main window's state as the options leave it, its chain run.
    Recompute(*p.state, ChangeMode::Auto);
    // The finder inputs are taken after Recompute, so they reflect both the recomputed state and
    // the wizard's result. FindSetups then searches the state's own catalog with them.
    const FinderInputs in = FinderInputsOfState(*p.state, p.result);
    Report r = FindReport(*p.state, p.result, in, FindSetups(in, CatalogOf(*p.state)));
    r.notes = std::move(p.notes);
    return r;
}

// The subcommands with their options, and the one the command line chose.
class CalcApp {
public:
    CalcApp() : app_("ziru-calc: the power train calculator of Ziru on the command line") {
        // With 1, CLI11 requires exactly one subcommand. After a successful parse, chosen()
        // therefore always finds one.
        app_.require_subcommand(1);
        app_.set_help_all_flag("--help-all", "Every subcommand's help");
        addPoint();
        addProps();
        addCurve();
        addOpen();
        addMotors();
        addPropellers();
        addWizard();
        addFind();
    }

    CLI::App& app() { return app_; }

    // The chosen subcommand's output options.
    const OutputOptions& output() const { return chosen().output; }

    // The subcommand's name and unit-system name are stamped on the report after the closure runs,
    // so the closures never set them.
    Report run() {
        const Subcommand& sub = chosen();
        Report r = sub.command(sub.output.system());
        r.command = sub.app->get_name();
        r.unitSystem = std::string(UnitSystemName(sub.output.system()));
        return r;
    }

private:
    struct Subcommand {
        CLI::App* app = nullptr;
        std::function<Report(UnitSystem)> command;
        OutputOptions output;
    };

    // A linear scan for the subcommand CLI11 marked as parsed. The throw is only reached if
    // parse() was skipped or failed, since require_subcommand(1) guarantees one otherwise.
    const Subcommand& chosen() const {
        for (const Subcommand& sub : subcommands_) {
            if (sub.app->parsed()) {
                return sub;
            }
        }
        throw CalcError("no subcommand");
    }

    CLI::App* add(const char* name, const char* description,
                  std::function<Report(UnitSystem)> command) {
        // The output options are bound by reference to sub.output. A deque's emplace_back leaves
        // earlier elements in place, so those bindings stay valid as more subcommands are added.
        Subcommand& sub = subcommands_.emplace_back();
        sub.app = app_.add_subcommand(name, description);
        sub.command = std::move(command);
        addOutputOptions(*sub.app, sub.output);
        return sub.app;
    }

    void addPoint() {
        CLI::App* sub =
            add("point",
                "The full-throttle operating point of a setup, as the main window "
                "shows it",
                [this](UnitSystem units) { return pointCommand(setup_, prop_, units); });
        AddSetupOptions(*sub, setup_);
        AddPropOptions(*sub, prop_);
    }

    void addProps() {
        CLI::App* sub = add("props",
                            "The setup against every library propeller, ranked by efficiency "
                            "as the main window's preselection ranks them",
                            [this](UnitSystem units) {
                                // Any value other than "library" ranks. The IsMember check on
                                // --order limits the text to "rank" or "library", and order_
                                // starts as "rank".
                                PropsListing listing{order_ == "library" ? PropsOrder::Library
                                                                         : PropsOrder::Rank,
                                                     suitableOnly_};
                                return propsCommand(setup_, listing, units);
                            });
        AddSetupOptions(*sub, setup_);
        sub->add_option("--order", order_, "rank (default) or library order")
            ->check(CLI::IsMember({"rank", "library"}));
        sub->add_flag("--suitable", suitableOnly_, "Only the window of suitable propellers");
    }

    void addCurve() {
        CLI::App* sub = add(
            "curve", "Efficiency, power, temperature and speed against current, sample by sample",
            [this](UnitSystem units) { return curveCommand(setup_, units); });
        AddSetupOptions(*sub, setup_);
    }

    void addOpen() {
        CLI::App* sub = add("open",
                            "The results of a saved project (.zlc), as the main window shows "
                            "them after opening it (default units: the project's)",
                            [this](UnitSystem units) { return openCommand(file_, units); });
        sub->add_option("FILE", file_, "Project file")->required();
    }

    void addMotors() {
        CLI::App* sub =
            add("motors",
                "The motor catalog, or the motors whose name or style contains "
                "SEARCH",
                [this](UnitSystem units) { return MotorsReport(*freshStateIn(units), search_); });
        sub->add_option("SEARCH", search_, "Text to look for (letter case ignored)");
    }

    void addPropellers() {
        CLI::App* sub =
            add("propellers",
                "The propeller library, or the propellers whose brand, reference, "
                "category or material contains SEARCH",
                [this](UnitSystem units) {
                    auto s = freshStateIn(units);
                    // brand_ defaults to "All", which PropellersReport takes as no brand filter.
                    // Whatever was given first goes through FindBrand against this state's
                    // catalog.
                    return PropellersReport(*s, search_, FindBrand(*s->Catalog, brand_));
                });
        sub->add_option("SEARCH", search_, "Text to look for (letter case ignored)");
        sub->add_option("--brand", brand_, "Only this brand")->type_name("BRAND");
    }

    void addWizard() {
        CLI::App* sub = add("wizard",
                            "The plane wizard's proposal for a plane: loadings, propeller, motor, "
                            "cells and battery, as the wizard window shows them",
                            [this](UnitSystem units) { return wizardCommand(plane_, units); });
        AddPlaneOptions(*sub, plane_);
    }

    void addFind() {
        CLI::App* sub =
            add("find",
                "The ten catalog setups (motor, cells, library propeller) closest to the "
                "wizard's proposal for a plane, each solved as the main window solves it",
                [this](UnitSystem units) { return findCommand(plane_, setup_, units); });
        AddPlaneOptions(*sub, plane_);
        // find shares setup_ with point, props and curve. Only one subcommand parses per run, so
        // the shared fields never mix values from two subcommands.
        AddKeptSetupOptions(*sub, setup_);
    }

    CLI::App app_;
    std::deque<Subcommand> subcommands_; // stays in place: the options refer to it
    SetupOptions setup_;
    PropOptions prop_;
    PlaneOptions plane_;
    std::string order_ = "rank";
    bool suitableOnly_ = false;
    std::string file_, search_, brand_ = "All";
};

// A single corrected note is enough to turn a successful run's exit status into 2.
bool anyCorrected(const InputNotes& notes) {
    return std::any_of(notes.begin(), notes.end(), [](const InputNote& n) { return n.corrected; });
}

} // namespace

int RunCalc(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CalcApp calc;
    try {
        // CLI11's CallForHelp and CallForAllHelp are themselves ParseErrors. They must be caught
        // before the general ParseError, or help requests would print as errors and exit 1.
        calc.app().parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << calc.app().help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        out << calc.app().help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "ziru-calc: " << e.what() << "\nRun with --help for more information.\n";
        return 1;
    }
    try {
        Report report = calc.run();
        // Notes go to err before the report goes to out, and the report is printed even when some
        // inputs were corrected.
        WriteNotes(err, report.notes);
        WriteReport(out, report, calc.output().form());
        return anyCorrected(report.notes) ? 2 : 0;
    } catch (const CalcError& e) {
        err << "ziru-calc: " << e.what() << '\n';
        return 1;
    }
}

} // namespace ziru
