/*
 * Turns a PinList into a JSON document with "format", "version" and "pins" keys, and reads such a
 * document back into pins. Writing runs pinJson, then motorJson and propJson, passing
 * single-precision values through shortest. Reading runs ReadPins, then ReadPinsJson, then
 * setupOf, then motorOf and propOf. There, number and text throw BadValue on a missing, mistyped
 * or out-of-range value, and that drops only the pin it came from, with a message. Each pin that
 * is read starts from the caller's base Setup and is recomputed by Pinned.
 */
#include "compare/pins_file.h"

#include "core/limits.h"
#include "io/file_access.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace ziru {

namespace {

using nlohmann::json;

// ReadPinsJson refuses a whole document whose "format" text differs from this one.
constexpr std::string_view kFormat = "ziru-pins";
constexpr int kVersion = 1;
// A few pins take a few kilobytes.
constexpr std::uintmax_t kLargestPinsFile = 256 * 1024;

// A value out of a pin, refused when it is missing or impossible.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The values the project reader accepts: what the input fields allow.
constexpr ValueRange kAnyNonNegative{0, kLargestValue};
// Only Io2 is read with this signed range; every other motor value here must be zero or more.
constexpr ValueRange kAnySigned{-kLargestValue, kLargestValue};
constexpr ValueRange kGearEffRange{1e-6, 1}; // the model divides by it
constexpr ValueRange kGearRatioRange{1, 20};

// Any JSON number, integer or not, is read as a double and must be finite and inside the inclusive
// range before the cast to T. For example, GearRatio 20 passes while 0.5 throws, and a value kept
// in a float field is rounded by the cast.
template <class T>
void number(const json& j, const char* key, T& field, ValueRange range) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number()) {
        throw BadValue(std::string("no number for ") + key);
    }
    const double v = it->get<double>();
    if (!std::isfinite(v) || v < range.min || v > range.max) {
        throw BadValue(std::string("impossible value for ") + key);
    }
    field = static_cast<T>(v);
}

// The 200 limit is on the string's size in bytes, so a UTF-8 label of 200 characters may still be
// refused.
void text(const json& j, const char* key, std::string& field) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_string()) {
        throw BadValue(std::string("no text for ") + key);
    }
    field = it->get<std::string>();
    if (field.size() > 200) {
        throw BadValue(std::string("text too long for ") + key);
    }
}

// A single-precision value in its shortest decimal form ("0.02", not the
// double nearest to the float); it reads back to the same float.
double shortest(float value) {
    // to_chars with no precision gives the shortest text that reads back to the same float. For
    // 0.02f that is "0.02", whose nearest double is 0.02, while widening the float directly would
    // write 0.0199999995529651641845703125.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double d = 0;
    std::from_chars(buffer, end, d);
    return d;
}

// Each key here must match the key motorOf reads; a key spelled differently on one side makes
// every pin fail when it is read back.
json motorJson(const MotorRecord& m) {
    return {{"Name", m.Name},
            {"Style", m.Style},
            {"Kv", shortest(m.Kv)},
            {"Io", shortest(m.Io)},
            {"Vo", shortest(m.Vo)},
            {"Io2", shortest(m.Io2)},
            {"Vo2", shortest(m.Vo2)},
            {"Imax", shortest(m.Imax)},
            {"Timax", shortest(m.Timax)},
            {"Rpp", shortest(m.Rpp)},
            {"Rth", shortest(m.Rth)},
            {"TauTh", shortest(m.TauTh)},
            {"We", shortest(m.We)},
            {"AddWeight", shortest(m.AddWeight)},
            {"GearRatio", shortest(m.GearRatio)},
            {"GearEff", shortest(m.GearEff)},
            {"Spare", shortest(m.Spare)},
            {"Diam", shortest(m.Diam)},
            {"Leng", shortest(m.Leng)},
            {"ShDiam", shortest(m.ShDiam)},
            {"ShLeng", shortest(m.ShLeng)}};
}

// Values are read in this order and the first bad one throws, so the message names only that key.
MotorRecord motorOf(const json& j) {
    MotorRecord m;
    text(j, "Name", m.Name);
    text(j, "Style", m.Style);
    number(j, "Kv", m.Kv, kKvRange);
    number(j, "Io", m.Io, kIoRange);
    number(j, "Vo", m.Vo, kVoltageRange);
    number(j, "Io2", m.Io2, kAnySigned);
    number(j, "Vo2", m.Vo2, kAnyNonNegative);
    number(j, "Imax", m.Imax, kImaxRange);
    number(j, "Timax", m.Timax, kTimaxRange);
    number(j, "Rpp", m.Rpp, kRppRange);
    number(j, "Rth", m.Rth, kAnyNonNegative);
    number(j, "TauTh", m.TauTh, kAnyNonNegative);
    number(j, "We", m.We, {0, kWeightRange.max});
    number(j, "AddWeight", m.AddWeight, kAddWeightRange);
    number(j, "GearRatio", m.GearRatio, kGearRatioRange);
    number(j, "GearEff", m.GearEff, kGearEffRange);
    // Sizes only shown, never computed with; a shaft length of -1 is a prop saver.
    number(j, "Spare", m.Spare,
           {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()});
    number(j, "Diam", m.Diam, kAnyNonNegative);
    number(j, "Leng", m.Leng, kAnyNonNegative);
    number(j, "ShDiam", m.ShDiam, kAnyNonNegative);
    number(j, "ShLeng", m.ShLeng, {-1, kLargestValue});
    return m;
}

// Blades goes out without shortest, unlike the sizes and coefficients.
json propJson(const PropRecord& p) {
    return {{"Brand", p.Brand},           {"Reference", p.Reference},
            {"Blades", p.Blades},         {"Diameter", shortest(p.Diameter)},
            {"Pitch", shortest(p.Pitch)}, {"Kpower", shortest(p.Kpower)},
            {"K2", shortest(p.K2)},       {"N100W", shortest(p.N100W)}};
}

PropRecord propOf(const json& j) {
    PropRecord p;
    text(j, "Brand", p.Brand);
    text(j, "Reference", p.Reference);
    number(j, "Blades", p.Blades, {0, kBladesRange.max});
    number(j, "Diameter", p.Diameter, {0, kPropDiameterRange.max});
    number(j, "Pitch", p.Pitch, {0, kPropPitchRange.max});
    number(j, "Kpower", p.Kpower, {0, kPropCoefficientRange.max});
    number(j, "K2", p.K2, {0, kPropCoefficientRange.max});
    number(j, "N100W", p.N100W, kAnyNonNegative);
    return p;
}

// The propeller kind is stored as its label text, which setupOf turns back with FromLabel; a
// setup's other fields are not written and come from the base when read.
json pinJson(const PinnedSetup& pin) {
    const Setup& s = pin.setup;
    return {{"label", pin.label},
            {"motor", motorJson(s.motor)},
            {"Vbat", shortest(s.Vbat)},
            {"Ribat", shortest(s.Ribat)},
            {"RiESC", shortest(s.RiESC)},
            {"Iesc", shortest(s.Iesc)},
            {"ImaxESC", s.ImaxESC},
            {"GBratio", shortest(s.GBratio)},
            {"GBeff", s.GBeff},
            {"TimeMotOn", shortest(s.TimeMotOn)},
            {"Tamb", s.Tamb},
            {"Altitude", s.Altitude},
            {"StdAtmosphere", s.StdAtmosphere},
            {"PropSource", std::string(LabelOf(s.source))},
            {"prop", propJson(s.prop)}};
}

// Both nested objects are checked before any value is read, so a pin lacking either gives the
// single message "no motor or propeller".
Setup setupOf(const json& j, const Setup& base) {
    Setup s = base;
    const auto motor = j.find("motor");
    const auto prop = j.find("prop");
    if (motor == j.end() || !motor->is_object() || prop == j.end() || !prop->is_object()) {
        throw BadValue("no motor or propeller");
    }
    s.motor = motorOf(*motor);
    number(j, "Vbat", s.Vbat, kVoltageRange);
    number(j, "Ribat", s.Ribat, kAnyNonNegative);
    number(j, "RiESC", s.RiESC, kAnyNonNegative);
    number(j, "Iesc", s.Iesc, kIescRange);
    number(j, "ImaxESC", s.ImaxESC, kImaxESCRange);
    number(j, "GBratio", s.GBratio, kGBratioRange);
    number(j, "GBeff", s.GBeff, kGBeffRange);
    number(j, "TimeMotOn", s.TimeMotOn, kTimeMotOnRange);
    number(j, "Tamb", s.Tamb, kTambRange);
    number(j, "Altitude", s.Altitude, kAltitudeRange);
    const auto atmosphere = j.find("StdAtmosphere");
    if (atmosphere == j.end() || !atmosphere->is_boolean()) {
        throw BadValue("no switch for StdAtmosphere");
    }
    s.StdAtmosphere = atmosphere->get<bool>();
    std::string source;
    text(j, "PropSource", source);
    const std::optional<PropKind> kind = FromLabel<PropKind>(source);
    if (!kind) {
        throw BadValue("unknown propeller kind");
    }
    s.source = *kind;
    s.prop = propOf(*prop);
    s.mode = ChangeMode::Restore;
    return s;
}

} // namespace

// += appends to the file name itself rather than adding a path element, so "plane.zlc" becomes
// "plane.zlc.pins".
std::filesystem::path PinsPath(const std::filesystem::path& project) {
    std::filesystem::path p = project;
    p += ".pins";
    return p;
}

// Pins are written in list order with a two-space indent and a closing newline, and reading keeps
// that order.
std::string PinsJson(const PinList& pins) {
    json list = json::array();
    for (const PinnedSetup& pin : pins.pins()) {
        list.push_back(pinJson(pin));
    }
    const json doc = {{"format", kFormat}, {"version", kVersion}, {"pins", list}};
    return doc.dump(2) + "\n";
}

// With exceptions turned off, a syntax error gives a discarded value, which is not an object and
// so ends in the "damaged" message.
PinsRead ReadPinsJson(std::string_view text, const Setup& base) {
    PinsRead read;
    const json doc = json::parse(text, nullptr, false);
    const auto pins = doc.is_object() ? doc.find("pins") : doc.end();
    if (!doc.is_object() || doc.value("format", std::string()) != kFormat || pins == doc.end() ||
        !pins->is_array()) {
        read.messages.push_back("The pinned setups of this project could not be read: "
                                "the pins file is damaged. The project opens without them.");
        return read;
    }
    // Counts every element, rejected ones included, so each message gives the pin's position in
    // the file.
    int number = 0;
    for (const json& j : *pins) {
        ++number;
        // Only accepted pins fill the list. With six elements where the second is bad, pins 1, 3,
        // 4 and 5 are kept, and the sixth brings the "only the first" message and ends the loop.
        if (read.pins.full()) {
            read.messages.push_back("Only the first " + std::to_string(kMaxPins) +
                                    " pinned setups are kept.");
            break;
        }
        try {
            if (!j.is_object()) {
                throw BadValue("not a setup");
            }
            std::string label;
            // Qualified because the parameter named text hides the helper of that name.
            ziru::text(j, "label", label);
            // Only BadValue is caught below; an exception of any other type thrown while a pin is
            // read leaves this function.
            read.pins.pin(Pinned(label, setupOf(j, base)));
        } catch (const BadValue& e) {
            read.messages.push_back("Pinned setup " + std::to_string(number) +
                                    " is left out: " + e.what() + ".");
        }
    }
    return read;
}

// The error_code form turns a failed status query into false, so a path whose status cannot be
// read gives no pins and no message, as a missing file does.
PinsRead ReadPins(const std::filesystem::path& project, const Setup& base) {
    const std::filesystem::path path = PinsPath(project);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    // Gives nothing when the file cannot be read or exceeds kLargestPinsFile, and that case is
    // reported in one message.
    const std::optional<std::string> text = ReadWholeFile(path, kLargestPinsFile);
    if (!text) {
        PinsRead read;
        read.messages.push_back(
            "The pinned setups of this project could not be read: " + path.string() +
            " is unreadable or too large. " + "The project opens without them.");
        return read;
    }
    return ReadPinsJson(*text, base);
}

// The removal also reports errors through error_code, so a pins file that is absent or cannot be
// removed gives no message.
std::vector<std::string> WritePins(const std::filesystem::path& project, const PinList& pins) {
    const std::filesystem::path path = PinsPath(project);
    if (pins.empty()) {
        std::error_code error;
        std::filesystem::remove(path, error);
        return {};
    }
    // WriteFileAtomically gives a reason only on failure, and that reason becomes the one message
    // returned.
    if (std::optional<std::string> reason = WriteFileAtomically(path, PinsJson(pins))) {
        return {UnwrittenFileMessage(path, *reason)};
    }
    return {};
}

} // namespace ziru
