#pragma once
// What the wizard says about a plane value it corrects or doubts, shared by
// its window and the command line; `br` joins the lines of a message.

#include <string>
#include <string_view>

namespace ziru {

inline constexpr std::string_view kMinAUWMessage = "Minimum all up weight is 10 grams (0.35 oz)";
inline constexpr std::string_view kMaxAUWMessage = "Maximum all up weight is 40 kg (1410 oz)";
inline constexpr std::string_view kMinCzmaxMessage = "Czmax < 0.4 is not considered";
inline constexpr std::string_view kMaxCzmaxMessage = "Czmax > 2 is not considered";
inline constexpr std::string_view kHighClearanceMessage =
    "Propeller clearance seems exagerate given the wing span";

inline std::string LowClearanceMessage(std::string_view br) {
    const std::string b(br);
    return "Propeller clearance seems low" + b + "Try to increase the number of propellers blades" +
           b + "or check the wing span";
}

} // namespace ziru
