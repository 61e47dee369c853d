#pragma once
// The wizard's help text: how to describe the plane in step 1.

#include <string>

namespace ziru {

inline constexpr const char* kWizardHelpCaption = "Help (wizard step 1)";

// Thirteen lines joined by `lineBreak`.
std::string WizardHelpText(const std::string& lineBreak);

} // namespace ziru
