#pragma once
// States, file texts and exact comparisons of the program state for the
// tests of the project and settings files.

#include "core/globals.h"
#include "io/calendar_date.h"
#include "io/state_file_layout.h"
#include "io/state_file_writer.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace ziru::test {

inline constexpr CalendarDate kSaveDay{2024, 3, 7};

// The defaults of the first loading of the main window.
AppState startedState();

// A started state whose 58 file values are all chosen, accepted and, where a
// choice allows, away from the defaults.
AppState knownState();

// The main-window controls as the loading selects them from the state.
MainWindowControls controlsShowing(const AppState& s);

// Every value of the file's lines set at random among the accepted ones;
// everything else left as it was.
void randomizeLines(AppState& s, StateFileKind kind, std::mt19937& rng);

// The value of one line copied from one state to another.
void copyLineValue(const LineSpec& row, const AppState& from, AppState& to);

// A file's lines without their CR LF ends, and lines joined into a file.
std::vector<std::string> fileLines(std::string_view text);
std::string fileText(const std::vector<std::string>& lines);

// The documented paths ("MotorCatalog[0].Kv") whose values differ, bit for
// bit, between two states.
std::vector<std::string> differences(const AppState& a, const AppState& b);

// The number of the line (1..58) that holds the value of this name.
int lineOf(StateFileKind kind, std::string_view name);

} // namespace ziru::test
