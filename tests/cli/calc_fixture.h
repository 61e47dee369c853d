/*
 * Runs the ziru-calc and ziru-script executables through the shell, each test in its own temporary
 * folder, and compares what they print. run builds a quoted command line, sends stdout and stderr
 * to files in that folder and reads them back; calc, calcJson and script are wrappers around it.
 * csvFigures turns CSV rows into "group.quantity" keys. expectFiguresOfTheWindow matches those
 * figures against the control texts of the last Main window dump, using kShown to find each
 * figure's control and to strip label prefixes and suffixes.
 */
#pragma once
// Runs ziru-calc (and ziru-script, for the main window to compare with) as
// a user runs them, in a fresh folder per test.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace ziru {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct ProcessResult {
    int status = -1;
    std::string out, err;
};

class CalcTest : public ::testing::Test {
public:
    void SetUp() override {
        // The folder is named after the test and removed first, so files left by an earlier run
        // cannot reach this one.
        dir = fs::path(::testing::TempDir()) /
              ("ziru_calc_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string read(const fs::path& path) {
        // Opened in binary mode so bytes come back unchanged; a missing file reads as an empty
        // string.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::string quoted(const std::string& arg) {
        std::string out = "'";
        for (char c : arg) {
            // Shell single-quote escaping: each ' becomes '\'', which closes the quote, adds an
            // escaped quote and reopens it; for example, it's becomes 'it'\''s'.
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        return out + "'";
    }

    ProcessResult run(const std::string& program, const std::vector<std::string>& args) const {
        std::string command = quoted(program);
        for (const std::string& arg : args) {
            command += ' ' + quoted(arg);
        }
        // Output goes to the files "out" and "err" in the test folder, overwritten by each run.
        command += " >" + quoted((dir / "out").string()) + " 2>" + quoted((dir / "err").string());
        const int raw = std::system(command.c_str());
        // std::system returns a wait status; a process that did not exit normally, for instance
        // one killed by a signal, reports -1.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(dir / "out"), read(dir / "err")};
    }

    ProcessResult calc(const std::vector<std::string>& args) const {
        return run(ZIRU_CALC_EXE, args);
    }

    // ziru-calc's JSON document; the test fails unless it ran and parsed.
    Json calcJson(std::vector<std::string> args, int status = 0) const {
        // args is taken by value, so "--json" is appended to a copy.
        args.push_back("--json");
        ProcessResult r = calc(args);
        EXPECT_EQ(r.status, status) << r.err;
        // Parsing with exceptions off yields a discarded value on bad output, which the next check
        // reports with the first 300 characters.
        Json doc = Json::parse(r.out, nullptr, false);
        EXPECT_FALSE(doc.is_discarded()) << r.out.substr(0, 300);
        return doc;
    }

    // The lines ziru-script printed for `scenario`, run from the defaults.
    std::vector<Json> script(const std::string& scenario) const {
        // The scenario is written to a file whose path is the program's only argument.
        std::ofstream(dir / "scenario.txt", std::ios::binary) << scenario;
        ProcessResult r = run(ZIRU_SCRIPT_EXE, {(dir / "scenario.txt").string()});
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<Json> lines;
        std::istringstream out(r.out);
        for (std::string line; std::getline(out, line);) {
            // Each line of stdout is parsed as its own JSON document; a line that is not JSON
            // makes parse throw.
            lines.push_back(Json::parse(line));
        }
        return lines;
    }

    // The last dump of the main window in the lines of a scenario.
    static Json lastDump(const std::vector<Json>& lines) {
        // Searching from the end returns the latest Main dump.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            if (it->contains("window") && (*it)["window"] == "Main") {
                return *it;
            }
        }
        // The test is marked failed but goes on, with an empty object for the caller.
        ADD_FAILURE() << "no dump of the main window";
        return Json::object();
    }

    // "group.quantity" -> value as written, from `point --csv` or `open --csv`.
    static std::map<std::string, std::string> csvFigures(const std::string& csv) {
        std::map<std::string, std::string> figures;
        std::istringstream in(csv);
        std::string line;
        std::getline(in, line); // the header
        while (std::getline(in, line)) {
            std::vector<std::string> fields;
            std::string field;
            std::istringstream row(line);
            // The line is split on every comma.
            while (std::getline(row, field, ',')) {
                fields.push_back(field);
            }
            // Rows with fewer than three fields, and "warnings" rows, are skipped; "motor,Kv,1500"
            // becomes "motor.Kv" → "1500", and a repeated key keeps its last value.
            if (fields.size() >= 3 && fields[0] != "warnings") {
                figures[fields[0] + "." + fields[1]] = fields[2];
            }
        }
        return figures;
    }

    fs::path dir;
};

// Where the window shows each figure of `point --csv`.
struct Shown {
    const char* figure;  // group.quantity
    const char* control; // its text or caption
    // Label text around the number, empty for controls that show the bare value.
    const char* prefix = "";
    const char* suffix = "";
};

// One row for each figure compared with the window; "propeller.peakEff" and "performance.etaRatio"
// are checked separately.
inline const Shown kShown[] = {
    {"motor.Kv", "KvText"},
    {"motor.Rm", "RppText"},
    {"motor.noLoadCurrent", "IoText"},
    {"motor.Imax", "ImaxText"},
    {"motor.Timax", "TimaxText"},
    {"motor.weight", "WeText"},
    {"motor.motorIndex", "MotorIndexLabel", "Motor index   "},
    {"motor.peakEfficiency", "PeakEffLabel", "Peakeff  ", "% (computed)"},
    {"supply.voltage", "VbatText"},
    {"supply.resistance", "RibatText"},
    {"esc.maxCurrent", "ImaxESCText"},
    {"esc.resistance", "RiESCText"},
    {"esc.ownCurrent", "IescText"},
    {"gearbox.ratio", "GBratioText"},
    {"gearbox.efficiency", "GBeffText"},
    {"air.temperature", "AirTempValue"},
    {"air.altitude", "AltitudeValue"},
    {"air.density", "DensityValue"},
    {"peakEfficiency.efficiency", "PeakEtaValue"},
    {"peakEfficiency.current", "PeakCurrentValue"},
    {"peakEfficiency.inputPower", "PeakPinValue"},
    {"peakEfficiency.outputPower", "PeakPoutValue"},
    {"propeller.brand", "PropBrand"},
    {"propeller.reference", "PropText"},
    {"propeller.diameter", "PdiamText"},
    {"propeller.pitch", "PpitchText"},
    {"propeller.blades", "NblText"},
    {"propeller.Kp", "Kpower"},
    {"propeller.K2", "K2text"},
    {"propeller.n100W", "N100WText"},
    {"performance.current", "ImText"},
    {"performance.voltage", "VmotText"},
    {"performance.inputPower", "PinPText"},
    {"performance.outputPower", "POutPText"},
    {"performance.motorRpm", "Motrpm"},
    {"performance.propRpm", "PrpmText"},
    {"performance.thrust", "ThrustText"},
    {"performance.pitchSpeed", "PitchSpmsText"},
    {"performance.torque", "TorqueText"},
    {"performance.efficiency", "PeffText"},
    {"performance.temperature", "TempText"},
    {"performance.motorOnTime", "TimeMotOnText"},
};

inline std::string shownText(const Json& dump, const char* control) {
    const Json& c = dump["controls"][control];
    // A control's text is used when present; otherwise its caption is.
    return c.contains("text") ? c["text"].get<std::string>() : c["caption"].get<std::string>();
}

// Every figure of `point --csv` (or `open --csv`) as the main window's dump
// shows it; an empty field where the window shows "n.a.".
inline void expectFiguresOfTheWindow(const std::string& csv, const Json& dump) {
    std::map<std::string, std::string> figures = CalcTest::csvFigures(csv);
    for (const Shown& f : kShown) {
        SCOPED_TRACE(f.figure);
        ASSERT_TRUE(figures.count(f.figure));
        std::string expected = shownText(dump, f.control);
        // Prefix and suffix are stripped only from real values: "Peakeff  85.2% (computed)" gives
        // "85.2".
        if (expected != "n.a.") {
            expected = expected.substr(std::string(f.prefix).size());
            expected = expected.substr(0, expected.size() - std::string(f.suffix).size());
        }
        // The CSV leaves a field empty where the window shows "n.a.".
        EXPECT_EQ(figures[f.figure], expected == "n.a." ? "" : expected);
    }
    // The Poptimum check box is compared as "yes" or "no".
    EXPECT_EQ(figures["propeller.peakEff"],
              dump["controls"]["Poptimum"]["value"].get<bool>() ? "yes" : "no");
    // etaRatio is compared as a number, so differences in how the two sides format it do not
    // count.
    EXPECT_EQ(std::stod(figures["performance.etaRatio"]),
              std::stod(shownText(dump, "EtaIndicator")));
}

} // namespace ziru
