#pragma once
// A captioned group box that holds other controls in a grid (see Place).

#include "toolkit/control.h"

namespace ziru {

struct FrameProps {
    std::string caption;

    bool operator==(const FrameProps&) const = default;
};

class Frame : public ControlWith<FrameProps> {
public:
    static constexpr int kDefaultFieldWidth = 1000; // twips, about eight digits

    using ControlWith::ControlWith;
    std::string_view kind() const override { return "Frame"; }

    const std::string& caption() const { return p_.caption; }
    void setCaption(std::string caption) { set(p_.caption, std::move(caption)); }

    // The one width of the text fields and lists of this frame, in twips.
    int fieldWidth() const { return fieldWidth_; }
    void setFieldWidth(int twips) { fieldWidth_ = twips; }

    std::vector<Property> properties() const override;

private:
    int fieldWidth_ = kDefaultFieldWidth;
};

} // namespace ziru
