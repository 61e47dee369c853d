/*
 * Finds the picture a motor's family uses from the motor's name alone. The family table is walked
 * in order and the first row whose code matches wins. Names that match no row but begin with the
 * series prefix get the series look, and any other name gets nullptr. Every look and row is a
 * namespace-scope constexpr object, so the pointers and the span handed out stay valid for the
 * whole program. Several rows share one look.
 */
#include "ui/motor/motor_families.h"

#include <array>

namespace ziru {

namespace {

// Colours of the parts (RGB).
constexpr Rgb kBlack{38, 38, 42};
constexpr Rgb kSilver{192, 196, 202};
constexpr Rgb kAluminium{160, 166, 174};
constexpr Rgb kRed{196, 36, 40};
constexpr Rgb kBlue{34, 84, 170};
constexpr Rgb kGreen{40, 140, 70};
constexpr Rgb kOrange{232, 120, 24};
constexpr Rgb kGold{206, 168, 60};
constexpr Rgb kGunmetal{84, 90, 100};
constexpr Rgb kPurple{110, 56, 140};
constexpr Rgb kTeal{0, 128, 128};

// Fields in order: caption, build, then the can, band and mount colours; here a red bell with a
// black front ring and a black cross.
constexpr MotorLook kMini22{"ZK 22 mini outrunners", MotorBuild::Outrunner, kRed, kBlack, kBlack};
constexpr MotorLook kPark22{"ZK 22 park outrunners", MotorBuild::Outrunner, kSilver, kBlue,
                            kAluminium};
constexpr MotorLook kSport22{"ZK 22 sport outrunners", MotorBuild::Outrunner, kBlack, kGreen,
                             kAluminium};
constexpr MotorLook kFlat28{"ZK 28 flat outrunners", MotorBuild::Outrunner, kOrange, kBlack,
                            kBlack};
constexpr MotorLook kSport28{"ZK 28 sport outrunners", MotorBuild::Outrunner, kBlue, kSilver,
                             kAluminium};
constexpr MotorLook kPower28{"ZK 28 power outrunners", MotorBuild::Outrunner, kBlack, kOrange,
                             kBlack};
constexpr MotorLook kSport35{"ZK 35 sport outrunners", MotorBuild::Outrunner, kGunmetal, kRed,
                             kAluminium};
constexpr MotorLook kPower35{"ZK 35 power outrunners", MotorBuild::Outrunner, kPurple, kSilver,
                             kBlack};
constexpr MotorLook kBig42{"ZK 42 outrunners", MotorBuild::Outrunner, kBlack, kGold, kAluminium};
constexpr MotorLook kWithEsc{"ZK outrunners with integrated ESC", MotorBuild::OutrunnerWithEsc,
                             kSilver, kRed, kBlack};
constexpr MotorLook kInrunner{"ZK sensored inrunners", MotorBuild::Inrunner, kBlue, kSilver,
                              kAluminium};
constexpr MotorLook kSeries{"ZK series", MotorBuild::Outrunner, kGunmetal, kTeal, kAluminium};

// Codes are the catalog's own names cut after the stator size, or a whole
// name. The integrated-ESC motors come before the stator rows that would
// also match them; the 50 mm stators have no family picture of their own.
constexpr std::array kFamilies{
    FamilyRow{"ZK2208-14E", kWholeName, &kWithEsc},
    FamilyRow{"ZK2212-10E", 10, &kWithEsc},
    FamilyRow{"ZK220", 5, &kMini22}, // 2204, 2206, 2208: prop savers
    FamilyRow{"ZK2212", 6, &kPark22},
    FamilyRow{"ZK2216", 6, &kSport22},
    FamilyRow{"ZK280", 5, &kFlat28},
    FamilyRow{"ZK2810", 6, &kFlat28},
    FamilyRow{"ZK2814", 6, &kSport28},
    FamilyRow{"ZK2820", 6, &kSport28},
    FamilyRow{"ZK2826", 6, &kPower28},
    FamilyRow{"ZK2830", 6, &kPower28},
    FamilyRow{"ZK352", 5, &kSport35},
    FamilyRow{"ZK353", 5, &kSport35},
    FamilyRow{"ZK3542", 6, &kPower35},
    FamilyRow{"ZK423", 5, &kBig42},
    FamilyRow{"ZK424", 5, &kBig42},
    FamilyRow{"ZK2440", 6, &kInrunner},
    FamilyRow{"ZK3650", 6, &kInrunner},
};

// With kWholeName the entire name must equal the code. Otherwise only the first `length`
// characters are compared, and a shorter name yields a shorter substring that cannot equal the
// code. Example: "ZK2" against the row "ZK220" with length 5 gives "ZK2", so there is no match.
bool matches(const FamilyRow& row, std::string_view name) {
    if (row.length == kWholeName) {
        return name == row.code;
    }
    return name.substr(0, static_cast<size_t>(row.length)) == row.code;
}

} // namespace

// The span views the static array, so the row order callers see is the matching order.
std::span<const FamilyRow> FamilyTable() {
    return kFamilies;
}

const MotorLook& SeriesLook() {
    return kSeries;
}

// Example: "ZK2206" misses both integrated-ESC rows, and its first five characters equal "ZK220",
// so it gets kMini22. "ZK2212-10E" is caught by its own row before the "ZK2212" row can claim it.
// A 50 mm stator name matches no row and falls through to the series look.
const MotorLook* LookOf(std::string_view name) {
    for (const FamilyRow& row : kFamilies) {
        if (matches(row, name)) {
            return row.look;
        }
    }
    return name.starts_with(kSeriesPrefix) ? &kSeries : nullptr;
}

} // namespace ziru
