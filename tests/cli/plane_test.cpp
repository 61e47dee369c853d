// ziru-calc wizard and find, end to end: the wizard's figures as its window
// shows them, the corrections of its fields, and the finder's best ten as
// the main window computes them.

#include "calc_fixture.h"

#include <set>

namespace ziru {
namespace {

// The number a result line of the wizard window shows ("Kv   1147  rpm/V").
double lineFigure(const Json& dump, const char* control) {
    const std::string caption = dump["controls"][control]["caption"];
    const size_t digit = caption.find_first_of("0123456789");
    return std::stod(caption.substr(digit));
}

TEST_F(CalcTest, WizardGivesTheWindowsFiguresForAPlane) {
    const std::vector<Json> lines = script("menu WizardGenericMnu\n"
                                           "type AUWText 1800\nenter AUWText\n"
                                           "type WingAreaText 32\nenter WingAreaText\n"
                                           "dump\n");
    const Json& window = lines.back();
    const Json doc = calcJson({"wizard", "--weight", "1800", "--wing-area", "32"});
    EXPECT_EQ(doc["command"], "wizard");
    EXPECT_EQ(doc["perMotor"]["kv"]["value"], lineFigure(window, "KvLine"));
    EXPECT_EQ(doc["perMotor"]["cells"], lineFigure(window, "CellsLine"));
    EXPECT_EQ(doc["perMotor"]["motorWeight"]["value"], lineFigure(window, "MotorWeightLine"));
    EXPECT_EQ(doc["perPropeller"]["staticThrust"]["value"], lineFigure(window, "StaticThrustLine"));
    EXPECT_EQ(doc["flight"]["capacity"]["value"], lineFigure(window, "CapacityLine"));
    EXPECT_EQ(doc["loads"]["wingLoad"]["value"], lineFigure(window, "WingLoadLine"));
    EXPECT_TRUE(doc["warnings"].empty());
}

TEST_F(CalcTest, WizardCorrectsAsItsFieldsDoAndSaysSo) {
    const Json doc = calcJson({"wizard", "--weight", "0", "--props", "2.5", "--blades", "7",
                               "--gear-ratio", "0.25", "--czmax", "3", "--type", "trainer"},
                              2);
    const Json& plane = doc["plane"];
    EXPECT_EQ(plane["weight"]["value"], 10);
    EXPECT_EQ(plane["propellers"], 2); // halves to even
    EXPECT_EQ(plane["motors"], 2);     // one motor per propeller
    EXPECT_EQ(plane["blades"], 5);
    EXPECT_EQ(plane["gearRatio"], 4);
    EXPECT_EQ(plane["czmax"], 2);
    EXPECT_EQ(plane["type"], "Trainer");
    std::set<std::string> said;
    for (const Json& note : doc["inputNotes"]) {
        said.insert(note["message"].get<std::string>());
    }
    EXPECT_TRUE(said.count("Minimum all up weight is 10 grams (0.35 oz)"));
    EXPECT_TRUE(said.count("Czmax > 2 is not considered"));

    // A heavy trainer: the plane check's doubts, line by line.
    const Json heavy = calcJson({"wizard", "--weight", "2500"});
    ASSERT_EQ(heavy["warnings"].size(), 3u);
    EXPECT_EQ(heavy["warnings"][0], "Plane seems heavy for a trainer (weight > 2000g)");
    // Ratios only with the level that takes them.
    EXPECT_EQ(calc({"wizard", "--level", "medium", "--thrust-ratio", "1"}).status, 1);
    const Json user = calcJson(
        {"wizard", "--level", "user basic ratios", "--thrust-ratio", "1", "--speed-ratio", "3"});
    EXPECT_EQ(user["ratios"]["thrustRatio"], 1);
    EXPECT_EQ(user["ratios"]["speedRatio"], 3);
}

TEST_F(CalcTest, FindListsTheBestTenAsThePointCommandComputesThem) {
    const Json doc = calcJson({"find", "--weight", "1500", "--wing-area", "30"});
    const Json& rows = doc["rows"];
    ASSERT_EQ(rows.size(), 10u);
    bool nearMiss = false;
    for (size_t k = 0; k < rows.size(); ++k) {
        const Json& row = rows[k];
        EXPECT_EQ(row["rank"], k + 1);
        // The setups that meet the proposal first, a near-miss says why.
        nearMiss = nearMiss || !row["meets"].get<bool>();
        EXPECT_EQ(row["meets"].get<bool>(), !nearMiss);
        EXPECT_EQ(row["shortfall"].get<std::string>().empty(), row["meets"].get<bool>());
    }
    // The first, chosen on the main window: the same figures.
    const Json& best = rows[0];
    const Json point =
        calcJson({"point", "--motor", std::to_string(best["motorNumber"].get<int>()), "--cells",
                  std::to_string(best["cells"].get<int>()), "--prop", best["propeller"]});
    const Json& perf = point["performance"];
    EXPECT_EQ(perf["thrust"]["value"], best["thrust"]);
    EXPECT_EQ(perf["current"]["value"], best["current"]);
    EXPECT_EQ(perf["efficiency"]["value"], best["efficiency"]);
    EXPECT_EQ(perf["pitchSpeed"]["value"], best["pitchSpeed"]);

    // Nothing in the catalog meets a 30 kg plane: near-misses only.
    const Json big = calcJson({"find", "--weight", "30000", "--wing-area", "200"});
    ASSERT_FALSE(big["rows"].empty());
    for (const Json& row : big["rows"]) {
        EXPECT_FALSE(row["meets"].get<bool>());
        EXPECT_FALSE(row["shortfall"].get<std::string>().empty());
    }
    const ProcessResult csv = calc({"find", "--csv", "--brand", "APC"});
    EXPECT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.substr(0, 20), "rank,motor,motorNumb");
    EXPECT_NE(csv.out.find(",APC "), std::string::npos);
    EXPECT_EQ(csv.out.find(",Graupner "), std::string::npos);
}

} // namespace
} // namespace ziru
