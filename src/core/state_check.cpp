/*
 * Walks the whole program state through the VisitFields overloads and collects the path of each
 * floating-point value that is NaN or infinite.
 */
#include "core/state_check.h"

#include "core/state_fields.h"

#include <array>
#include <cmath>
#include <type_traits>

namespace ziru {
namespace {

struct NonFiniteFinder {
    std::vector<std::string>& found;

    template <class T>
    void operator()(const std::string& path, const T& value) const {
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) {
                found.push_back(path);
            }
        } else if constexpr (requires { VisitFields(value, *this); }) {
            VisitFields(value, [&](const char* name, const auto& field) {
                (*this)(path + "." + name, field);
            });
        } else if constexpr (requires {
                                 value.size();
                                 value[0];
                             } &&
                             !std::is_same_v<T, std::string>) {
            // Indexable containers other than strings are walked element by element. Integers,
            // enums and strings fall through every branch and are never reported.
            for (size_t i = 0; i < value.size(); ++i) {
                (*this)(path + "[" + std::to_string(i) + "]", value[i]);
            }
        }
    }
};

} // namespace

std::vector<std::string> NonFiniteFields(const AppState& s) {
    std::vector<std::string> found;
    NonFiniteFinder finder{found};
    VisitFields(s, [&](const char* name, const auto& field) { finder(name, field); });
    return found;
}

} // namespace ziru
