#pragma once
// What the preferences window's three fields make of the text typed: the
// ambient temperature, the altitude and the optimum propeller's
// diameter-to-pitch ratio, each corrected into its range. A comma is read
// as the decimal point.

#include "core/globals.h"

#include <string>
#include <string_view>

namespace ziru {

// degC from a temperature typed in `unit`, within -50..60 degC.
double TambFromText(std::string_view text, TempUnit unit);

// m from an altitude typed in `unit`, within -200..10000 m (32808 ft).
double AltitudeFromText(std::string_view text, AltUnit unit);

struct RatioTyped {
    double DPratio = 0;  // 0.9..2.3, three decimals
    std::string warning; // the correction's message, empty when none was needed
};

// The ratio typed, its sign dropped; `lineBreak` joins a message's lines.
RatioTyped DPratioFromText(std::string_view text, const std::string& lineBreak);

// The texts the fields and the density label show.
std::string TambFieldText(const AppState& s);
std::string AltitudeFieldText(const AppState& s);
std::string RatioFieldText(double DPratio);
std::string AirDensityCaption(const AppState& s);

} // namespace ziru
