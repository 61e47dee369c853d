#pragma once
// What every fuzz target does when an input breaks a promise: say which, and
// abort, so that libFuzzer keeps the input as a crash.

#include <cstdio>
#include <cstdlib>

namespace ziru {

inline void require(bool condition, const char* target, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "%s: %s\n", target, what);
        std::abort();
    }
}

} // namespace ziru
