#pragma once
// A text field. It is committed (onCommit runs) when Enter is pressed in it,
// always, or when the focus leaves it after an edit. Typing marks it edited and
// a commit clears the mark; setting the text from code does not mark it.

#include "toolkit/control.h"

#include <optional>

namespace ziru {

struct TextBoxProps {
    std::string text;
    bool readOnly = false;                   // shows results: grey, not editable
    Align align = Align::Right;              // nearly every field holds a number
    bool multiLine = false;                  // a scrollable box for long texts; set at design time
    bool monospace = false;                  // a fixed-width font, for texts aligned in columns
    std::optional<Rgb> foreColor, backColor; // nullopt: the platform's look

    bool operator==(const TextBoxProps&) const = default;
};

class TextBox : public ControlWith<TextBoxProps> {
public:
    static constexpr Rgb kDefaultFore{0, 0, 0};
    static constexpr Rgb kDefaultBack{255, 255, 255};

    using ControlWith::ControlWith;
    std::string_view kind() const override { return "TextBox"; }

    const std::string& text() const { return p_.text; }
    void setText(std::string text) { set(p_.text, std::move(text)); }
    bool readOnly() const { return p_.readOnly; }
    void setReadOnly(bool on) { set(p_.readOnly, on); }
    Align align() const { return p_.align; }
    void setAlign(Align align) { set(p_.align, align); }
    bool multiLine() const { return p_.multiLine; }
    void setMultiLine(bool on) { set(p_.multiLine, on); }
    bool monospace() const { return p_.monospace; }
    void setMonospace(bool on) { set(p_.monospace, on); }
    Rgb foreColor() const { return p_.foreColor.value_or(kDefaultFore); }
    void setForeColor(Rgb c) { set(p_.foreColor, c); }
    bool hasForeColor() const { return p_.foreColor.has_value(); }
    Rgb backColor() const { return p_.backColor.value_or(kDefaultBack); }
    void setBackColor(Rgb c) { set(p_.backColor, c); }
    // Back to the platform's look (grey when read-only).
    void clearBackColor() { set(p_.backColor, std::optional<Rgb>{}); }
    bool hasBackColor() const { return p_.backColor.has_value(); }

    // Typed since the last commit.
    bool edited() const { return edited_; }

    std::function<void()> onCommit;

    std::vector<Property> properties() const override;
    UserResult userType(std::string_view text) override;
    UserResult userEnter() override;
    UserResult userLeave() override;

protected:
    void restoreOwnDesign() override;

private:
    void commit();

    bool edited_ = false;
};

} // namespace ziru
