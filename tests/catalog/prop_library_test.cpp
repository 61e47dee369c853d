/*
 * Checks the propeller library filled at start-up and the brand filter over it. Each test builds
 * StartedState and reads s.Catalog->PropLib; entries 1..PropCount are the library, and entry 0 is
 * a no-load placeholder. The tests cover counts per text field, numeric ranges, sample entries
 * field by field, the ordering by N100W, and agreement with the measured coefficients in
 * measured_props.h. The filter tests call FilterProps, which fills FilteredProps and
 * FilteredCount, and read the result through FilteredProp.
 */
#include "catalog/prop_library.h"
#include "catalog/prop_table.h"
#include "catalog_fixture.h"
#include "core/motor_model.h"
#include "core/state_check.h"
#include "measured_props.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace ziru {
namespace {

using testing::StartedState;

template <typename Key>
std::map<Key, int> countBy(const AppState& s, Key PropRecord::*field) {
    std::map<Key, int> counts;
    for (int i = 1; i <= s.PropCount; ++i) {
        ++counts[s.Catalog->PropLib[i].*field];
    }
    return counts;
}

TEST(PropLibrary, CountsPerBrandCategoryMaterialAndBlades) {
    AppState s = StartedState();
    // Each table below sums to the 296 entries.
    ASSERT_EQ(s.PropCount, 296);
    const std::map<std::string, int> brands = {
        {"APC", 83},     {"Aeronaut", 61}, {"Graupner", 57},
        {"GWS", 41},     {"MEJZLIK", 19},  {"Master Airscrew", 15},
        {"Align", 5},    {"Haoye Hy", 4},  {"Gunther", 2},
        {"Helix", 2},    {"Aoxan", 1},     {"Zagi carbon", 1},
        {"Maxxprod", 1}, {"Jenco", 1},     {"Unknown", 1},
        {"Adv", 1},      {"Nipon", 1}};
    // Keys are compared exactly, so spelling and case variants such as "fixed, SlowFly" and
    // "fixed, slow fly" are counted apart, as are "Carbon" and "carbon".
    const std::map<std::string, int> categories = {{"fixed", 178},
                                                   {"folding", 68},
                                                   {"fixed, high drive", 20},
                                                   {"fixed, DirectDrive", 14},
                                                   {"fixed, SlowFly", 11},
                                                   {"fixed, slow fly", 3},
                                                   {"fixed, direct drive", 1},
                                                   {"fixed, RS", 1}};
    const std::map<std::string, int> materials = {{"Fiber-nylon", 90},
                                                  {"nylon", 72},
                                                  {"Carbon", 47},
                                                  {"carbon", 34},
                                                  {"Fiberglass", 15},
                                                  {"fiber nylon", 13},
                                                  {"wood", 11},
                                                  {"Fiber nylon", 5},
                                                  {"fiber-plastics", 2},
                                                  {"G/F-nylon", 1},
                                                  {"Super nylon black", 1},
                                                  {"Nylon black", 1},
                                                  {"Polymer", 1},
                                                  {"fiber-nylon", 1},
                                                  {"fiber", 1},
                                                  {"ABS", 1}};
    EXPECT_EQ(countBy(s, &PropRecord::Brand), brands);
    EXPECT_EQ(countBy(s, &PropRecord::Category), categories);
    EXPECT_EQ(countBy(s, &PropRecord::Material), materials);
    // Only 2, 3 and 4 blades occur; no library entry has 0 blades.
    EXPECT_EQ(countBy(s, &PropRecord::Blades), (std::map<int32_t, int>{{2, 277}, {3, 17}, {4, 2}}));
}

// Ranges over the entries that give the value (0 = not given) or over all.
struct RangeCase {
    const char* name;
    float PropRecord::*field;
    float lo, hi;
    int given;
};

// Lengths are in metres: 0.0762 is 3 inches. Hub is given by only 6 entries.
const RangeCase kRanges[] = {
    {"Diameter", &PropRecord::Diameter, 0.0762f, 1.3f, 296},
    {"Pitch", &PropRecord::Pitch, 0.0508f, 0.55f, 296},
    {"Kpower", &PropRecord::Kpower, 0.45f, 1.567f, 296},
    {"K2", &PropRecord::K2, 0.57f, 1.6f, 296},
    {"Mass", &PropRecord::Mass, 1, 215.5f, 89},
    {"Chord", &PropRecord::Chord, 11.7f, 56.1f, 86},
    {"Bore", &PropRecord::Bore, 3, 12, 88},
    {"Hub", &PropRecord::Hub, 9, 12, 6},
};

TEST(PropLibrary, StatedRangesAndCounts) {
    AppState s = StartedState();
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(c.name);
        std::vector<float> given;
        for (int i = 1; i <= s.PropCount; ++i) {
            if (s.Catalog->PropLib[i].*c.field != 0) {
                given.push_back(s.Catalog->PropLib[i].*c.field);
            }
        }
        ASSERT_EQ(static_cast<int>(given.size()), c.given);
        EXPECT_EQ(*std::min_element(given.begin(), given.end()), c.lo);
        EXPECT_EQ(*std::max_element(given.begin(), given.end()), c.hi);
    }
    int k2One = 0;
    for (int i = 1; i <= s.PropCount; ++i) {
        const PropRecord& p = s.Catalog->PropLib[i];
        // The comparison gives 0 or 1, so this counts the entries whose K2 is exactly 1.
        k2One += p.K2 == 1.0f;
        // Field15 is 3 and BladeArea 0 in every library entry.
        EXPECT_EQ(p.Field15, 3.0f) << i;
        EXPECT_EQ(p.BladeArea, 0) << i;
    }
    EXPECT_EQ(k2One, 168);
}

struct TellingEntry {
    int index;
    const char *brand, *reference, *category, *material;
    int32_t blades;
    float diameter, pitch, mass, chord, bore, hub, kpower, k2;
    // A double compared within 1, because N100W is computed rather than taken from the table.
    double n100w;
};

// Entries 1 and 296 are the two ends of the ordering by N100W: 46775 at the top and 568 at the
// bottom. Rows with 0 for mass, chord, bore or hub are entries that do not give those values.
const TellingEntry kTelling[] = {
    {1, "GWS", "EP3020-DD", "fixed, DirectDrive", "nylon", 2, 0.0762f, 0.0508f, 0, 0, 0, 0, 1.176f,
     1, 46775},
    {4, "APC", "4.2x4 E", "fixed", "fiber nylon", 2, 0.10668f, 0.1016f, 0, 0, 0, 0, 0.786f, 0.657f,
     27112},
    {18, "GWS", "EP5030x3", "fixed", "nylon", 3, 0.127f, 0.0762f, 1.5f, 14.9f, 3, 0, 0.84f, 0.678f,
     20208},
    {27, "Graupner", "6x3 four blades", "fixed, high drive", "Fiber-nylon", 4, 0.1524f, 0.0762f, 0,
     0, 0, 0, 0.45f, 1.4f, 17728},
    {79, "Graupner", "10x4 CAM Prop", "fixed", "Fiber-nylon", 2, 0.25f, 0.1f, 17.5f, 20, 8, 12,
     0.7f, 1.2f, 9101},
    {141, "Align", "10x6", "fixed", "nylon", 2, 0.254f, 0.1524f, 14, 25.75f, 5, 0, 1.052f, 0.843f,
     6760},
    {259, "Unknown", "20x6 wood", "fixed", "wood", 2, 0.508f, 0.1524f, 74, 47.5f, 12, 0, 1.086f, 1,
     2654},
    {296, "Helix", "H25F-RS-8-2", "fixed", "carbon", 2, 1.3f, 0.53f, 0, 0, 0, 0, 0.742f, 1.246f,
     568},
};

TEST(PropLibrary, TellingEntriesFieldByField) {
    AppState s = StartedState();
    for (const TellingEntry& t : kTelling) {
        SCOPED_TRACE(t.reference);
        const PropRecord& p = s.Catalog->PropLib[t.index];
        EXPECT_EQ(p.Brand, t.brand);
        EXPECT_EQ(p.Reference, t.reference);
        EXPECT_EQ(p.Category, t.category);
        EXPECT_EQ(p.Material, t.material);
        EXPECT_EQ(p.Blades, t.blades);
        EXPECT_EQ(p.Diameter, t.diameter);
        EXPECT_EQ(p.Pitch, t.pitch);
        EXPECT_EQ(p.Mass, t.mass);
        EXPECT_EQ(p.Chord, t.chord);
        EXPECT_EQ(p.Bore, t.bore);
        EXPECT_EQ(p.Hub, t.hub);
        EXPECT_EQ(p.Kpower, t.kpower);
        EXPECT_EQ(p.K2, t.k2);
        EXPECT_NEAR(p.N100W, t.n100w, 1);
    }
}

TEST(PropLibrary, OrderedByLoadWithFifteenSlightRises) {
    AppState s = StartedState();
    int rises = 0;
    for (int i = 1; i <= s.PropCount; ++i) {
        const PropRecord& p = s.Catalog->PropLib[i];
        // The stored N100W must equal PropRpm100W recomputed and cast to float, with no tolerance.
        ASSERT_EQ(p.N100W, static_cast<float>(PropRpm100W(s, p))) << i;
        // The library runs from the highest N100W down; each rise against the previous entry must
        // stay under 1 %, and exactly 15 rises are allowed.
        if (i > 1 && p.N100W > s.Catalog->PropLib[i - 1].N100W) {
            ++rises;
            EXPECT_LT(p.N100W / s.Catalog->PropLib[i - 1].N100W, 1.01) << "steep rise at " << i;
        }
    }
    EXPECT_EQ(rises, 15);
    // Entry 295, next to last, lies within 1 % of the 568 of the last entry.
    EXPECT_NEAR(s.Catalog->PropLib[295].N100W, 568, 0.01 * 568);
}

TEST(PropLibrary, AtLeastHundredEntriesCarryMeasuredCoefficients) {
    AppState s = StartedState();
    auto close = [](double value, double measured) {
        return std::abs(value / measured - 1) <= 0.005;
    };
    int measured = 0;
    for (int i = 1; i <= s.PropCount; ++i) {
        const PropRecord& p = s.Catalog->PropLib[i];
        for (const testing::MeasuredProp& m : testing::kMeasuredProps) {
            // Inches are converted to metres and cast to float before an exact comparison with the
            // stored size; for example, 9x6 becomes 0.2286 m by 0.1524 m. Kpower and K2 need only
            // agree within 0.5 %.
            if (p.Brand == m.Brand && p.Blades == m.Blades &&
                p.Diameter == static_cast<float>(m.DiameterInch * 0.0254) &&
                p.Pitch == static_cast<float>(m.PitchInch * 0.0254) && close(p.Kpower, m.Kpower) &&
                close(p.K2, m.K2)) {
                ++measured;
                // An entry counts once even if several measured rows, such as the two apcsp_9x6
                // tests, would match it.
                break;
            }
        }
    }
    EXPECT_GE(measured, 100);
}

// The placeholder expected at index 0 of both the library and the filtered view.
void expectNoLoad(const PropRecord& p) {
    EXPECT_EQ(p.Mass, 0);
    EXPECT_EQ(p.Brand, "dummy");
    EXPECT_EQ(p.Reference, "no load");
    EXPECT_EQ(p.Category, "n.a.");
    EXPECT_EQ(p.Material, "n.a.");
    EXPECT_EQ(p.Blades, 0);
    EXPECT_EQ(p.Diameter, 0.0001f);
    EXPECT_EQ(p.Pitch, 0.0001f);
    EXPECT_EQ(p.Chord, 0);
    EXPECT_EQ(p.Bore, 0);
    EXPECT_EQ(p.Kpower, 0);
    EXPECT_EQ(p.K2, 1);
    EXPECT_EQ(p.Field15, 3.0f);
}

TEST(PropLibrary, StartUpListsTheWholeLibrary) {
    AppState s = StartedState();
    EXPECT_EQ(s.BrandFilter, "All");
    EXPECT_EQ(s.FilteredCount, 296);
    // With "All", the filtered view maps every index, 0 included, to the same library entry.
    for (int i = 0; i <= s.PropCount; ++i) {
        EXPECT_EQ(FilteredProp(s, i), s.Catalog->PropLib[i]) << i;
    }
    expectNoLoad(s.Catalog->PropLib[0]);
    // No field of the started state may be NaN or infinite.
    EXPECT_TRUE(NonFiniteFields(s).empty());
}

TEST(PropLibrary, BrandFilter) {
    struct Case {
        const char* filter;
        int count;
    };
    const Case cases[] = {{"All", 296}, {"Align", 5}, {"MEJZLIK", 19},
                          {"APC", 83},  {"apc", 0},   {"Nobody", 0}};
    AppState s = StartedState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        s.BrandFilter = c.filter;
        FilterProps(s);
        EXPECT_EQ(s.FilteredCount, c.count);
        expectNoLoad(FilteredProp(s, 0));
        for (int i = 1; i <= s.FilteredCount; ++i) {
            // With "All", the brand check is skipped, since every brand is listed.
            EXPECT_TRUE(c.count == 296 || FilteredProp(s, i).Brand == c.filter) << i;
        }
    }
}

TEST(PropLibrary, NarrowerFilterLeavesTheTailAsItWas) {
    AppState s = StartedState();
    s.BrandFilter = "Align";
    FilterProps(s);
    for (int i = 2; i <= s.FilteredCount; ++i) {
        // FilteredProps holds library indices, which must be strictly increasing.
        EXPECT_GT(s.FilteredProps[i], s.FilteredProps[i - 1]) << "not in library order: " << i;
    }
    // Filtering to 5 Align entries rewrites only positions 1..5; positions from 6 on keep the
    // identity mapping left by the start-up "All" list.
    EXPECT_EQ(FilteredProp(s, 6), s.Catalog->PropLib[6]);
    EXPECT_EQ(FilteredProp(s, 296), s.Catalog->PropLib[296]);
}

} // namespace
} // namespace ziru
