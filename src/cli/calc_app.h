#pragma once
// ziru-calc: the command line, its subcommands and what they print.
//
// Exit status: 0 when the results were computed from the values given; 2
// when some value had to be corrected first (as the windows correct it,
// each correction on standard error); 1 when nothing could be computed (an
// unknown motor, propeller, brand, unit system or option, a value that is
// no number, a file that cannot be read), with the reason on standard error.

#include <ostream>

namespace ziru {

int RunCalc(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace ziru
