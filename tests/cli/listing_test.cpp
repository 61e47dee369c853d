// ziru-calc props, curve, motors and propellers, end to end.

#include "calc_fixture.h"

#include <set>

namespace ziru {
namespace {

// Runs props and point on the same motor and cells, so that rank 1 of props can be checked against
// point's choice.
TEST_F(CalcTest, PropsRanksAsThePreselectionAndMarksTheSuitableWindow) {
    const std::vector<std::string> setup = {"--motor", "ZK2810-9", "--cells", "3"};
    std::vector<std::string> args = {"props"};
    args.insert(args.end(), setup.begin(), setup.end());
    Json props = calcJson(args);
    std::vector<std::string> pointArgs = {"point"};
    pointArgs.insert(pointArgs.end(), setup.begin(), setup.end());
    Json point = calcJson(pointArgs);

    const Json& rows = props["rows"];
    // Every library propeller is listed, ranked or not.
    ASSERT_EQ(rows.size(), 296u);
    // Rank 1 is the propeller "Auto" chooses, the one lit "peak eff".
    EXPECT_EQ(rows[0]["rank"], 1);
    EXPECT_TRUE(rows[0]["peakEff"]);
    EXPECT_EQ(rows[0]["number"], point["propeller"]["number"]);
    EXPECT_EQ(rows[0]["efficiency"], point["performance"]["efficiency"]["value"]);
    EXPECT_EQ(props["setup"]["best"], point["propeller"]["brand"].get<std::string>() + " " +
                                          point["propeller"]["reference"].get<std::string>());
    // Ranks follow the efficiency, then the unranked in library order.
    int lastRank = 0;
    // Starts above any efficiency, so the first ranked row passes the non-increasing check.
    double lastEta = 1e9;
    // 0 means no unranked row has been seen yet; unranked rows must come in strictly rising
    // library number.
    int lastUnranked = 0;
    for (const Json& row : rows) {
        if (row["rank"].is_null()) {
            EXPECT_GT(row["number"].get<int>(), lastUnranked);
            lastUnranked = row["number"];
            continue;
        }
        // Once an unranked row has appeared, any ranked row after it is a failure.
        EXPECT_EQ(lastUnranked, 0) << "a ranked propeller after an unranked one";
        // Ranks run 1, 2, 3 and so on, with no gap.
        EXPECT_EQ(row["rank"], ++lastRank);
        EXPECT_LE(row["efficiency"].get<double>(), lastEta);
        lastEta = row["efficiency"];
    }
    // The window of suitable propellers.
    const int from = props["setup"]["suitableFrom"], to = props["setup"]["suitableTo"];
    EXPECT_LT(from, to);
    for (const Json& row : rows) {
        // Position against the window decides the fit: below from is "light", above to is "heavy",
        // and both ends are "suitable".
        const int position = row["position"];
        const std::string fit = row["fit"];
        EXPECT_EQ(fit, position < from ? "light" : position > to ? "heavy" : "suitable");
    }
    args.push_back("--suitable");
    // With --suitable and library order, the rows are exactly the window, starting at from.
    args.insert(args.end(), {"--order", "library"});
    Json suitable = calcJson(args);
    // Both ends count: a window from 40 to 60 gives 21 rows.
    ASSERT_EQ(suitable["rows"].size(), static_cast<size_t>(to - from + 1));
    EXPECT_EQ(suitable["rows"][0]["position"], from);
    // Without --units, thrust is given in grams-force.
    EXPECT_EQ(suitable["units"]["thrust"], "gf");
}

TEST_F(CalcTest, PropsWithABrandFilterAndAsCsv) {
    // The brand filter ignores letter case and reports the catalog's spelling.
    Json apc = calcJson({"props", "--brand", "apc"});
    EXPECT_EQ(apc["rows"].size(), 83u);
    EXPECT_EQ(apc["setup"]["brand"], "APC");
    for (const Json& row : apc["rows"]) {
        EXPECT_EQ(row["brand"], "APC");
    }
    ProcessResult csv = calc({"props", "--csv", "--brand", "Align"});
    ASSERT_EQ(csv.status, 0);
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "rank,number,position,brand,reference,diameter (inch),pitch (inch),blades,"
              "n100W (rpm),current (A),propRpm (rpm),thrust (gf),efficiency (%),inputPower (W),"
              "outputPower (W),temperature (°C),fit,peakEff");
    // Counts line ends over the whole output, the header line included.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 6);
}

// The state's figure at `index` of an array, as ziru-script printed it.
double stateAt(const Json& state, const char* name, int index) {
    // Reads one entry of the per-sample arrays CurveEta, CurvePout, CurveTemp and CurveRpmProp.
    return state[name][index].get<double>();
}

TEST_F(CalcTest, CurveGivesTheSamplesTheMainWindowDraws) {
    Json curve = calcJson({"curve", "--motor", "30", "--time", "3"});
    // The script gives the main window the same motor and run time; its last line is the state
    // dump.
    const Json state = script("select MotorCombo 30\ntype TimeMotOnText 3\nenter TimeMotOnText\n"
                              "state\n")
                           .back();
    // The range of samples the window draws; the CLI must report the same bounds.
    const int first = state["CurveFirst"], last = state["CurveLast"];
    EXPECT_EQ(curve["curves"]["drawnFrom"], first);
    EXPECT_EQ(curve["curves"]["drawnTo"], last);
    const Json& rows = curve["rows"];
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]["sample"], first);
    // Samples run up to 200 across the current axis.
    EXPECT_LE(rows.back()["sample"].get<int>(), 200);
    const double axisEnd = state["GraphImax"];
    const double IoBat = state["IoBat"];
    for (const Json& row : rows) {
        const int i = row["sample"];
        SCOPED_TRACE(i);
        // The current at sample i is its share of the axis end, floored at IoBat. With a 40 A
        // axis, sample 50 gives 10 A, unless IoBat is higher.
        EXPECT_NEAR(row["current"].get<double>(), std::max(axisEnd * i / 200, IoBat), 0.0005);
        // The state holds efficiency as a fraction, while the CLI gives it as a percent.
        EXPECT_NEAR(row["efficiency"].get<double>(), 100 * stateAt(state, "CurveEta", i), 0.005);
        EXPECT_NEAR(row["outputPower"].get<double>(), stateAt(state, "CurvePout", i), 0.005);
        EXPECT_NEAR(row["temperature"].get<double>(), stateAt(state, "CurveTemp", i), 0.005);
        EXPECT_NEAR(row["propRpm"].get<double>(), stateAt(state, "CurveRpmProp", i), 0.5);
        // drawn is true exactly for the samples inside [first, last].
        EXPECT_EQ(row["drawn"], i >= first && i <= last);
    }
    EXPECT_NEAR(curve["curves"]["warmPeakEfficiency"]["value"].get<double>(),
                100 * state["EtaMaxWarm"].get<double>(), 0.05);
    EXPECT_EQ(curve["units"]["temperature"], "°C");
}

TEST_F(CalcTest, MotorsListsAndSearchesTheCatalog) {
    Json all = calcJson({"motors"});
    ASSERT_EQ(all["rows"].size(), 121u);
    EXPECT_EQ(all["rows"][0]["name"], "ZK2814-12");
    EXPECT_EQ(all["units"]["Kv"], "rpm/V");
    Json found = calcJson({"motors", "integrated esc"});
    // The query matches the motors' style text regardless of letter case.
    ASSERT_EQ(found["rows"].size(), 2u); // by style, letter case ignored
    // The weight shown includes the integrated ESC.
    EXPECT_EQ(found["rows"][0]["weight"], 40);
    Json imperial = calcJson({"motors", "ZK2814-12", "--units", "imperial"});
    EXPECT_EQ(imperial["units"]["weight"], "oz");
    EXPECT_EQ(imperial["units"]["diameter"], "inch");
    // Without --json the output is text; a query matching nothing still exits 0 and prints text
    // starting "No.".
    ProcessResult text = calc({"motors", "nothing like this"});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out.substr(0, 3), "No.");
}

TEST_F(CalcTest, PropellersListsAndSearchesTheLibrary) {
    Json all = calcJson({"propellers"});
    ASSERT_EQ(all["rows"].size(), 296u);
    std::set<std::string> brands;
    for (const Json& row : all["rows"]) {
        brands.insert(row["brand"].get<std::string>());
    }
    // Collects the distinct brands over the full library.
    EXPECT_EQ(brands.size(), 17u);
    EXPECT_EQ(calcJson({"propellers", "--brand", "MEJZLIK"})["rows"].size(), 19u);
    Json folding = calcJson({"propellers", "folding", "--brand", "Aeronaut"});
    ASSERT_FALSE(folding["rows"].empty());
    for (const Json& row : folding["rows"]) {
        EXPECT_EQ(row["category"], "folding");
    }
    // In metric, a 10-inch diameter shows as 25.4.
    Json align = calcJson({"propellers", "10x6", "--brand", "Align", "--units", "metric"});
    ASSERT_EQ(align["rows"].size(), 1u);
    EXPECT_EQ(align["rows"][0]["diameter"], 25.4);
    EXPECT_EQ(align["rows"][0]["mass"], 14);
}

} // namespace
} // namespace ziru
