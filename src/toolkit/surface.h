#pragma once
// A drawing area measured in twips (1/1440 inch), with the operations of a
// classic picture control. Everything drawn since the last Cls is kept as a
// list of operations (retained drawing), so a window can repaint it at any
// size and resolution. Subclasses only measure text.

#include "core/formats.h"
#include "core/plot_types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ziru {

// Line styles of DrawStyle.
inline constexpr int kDrawSolid = 0;
inline constexpr int kDrawDot = 2;
inline constexpr int kDrawInvisible = 5;

// One retained drawing operation, in surface units.
struct DrawOp {
    enum class Kind { Line, Point, Text, Box, Ellipse };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0; // start, point or text position (top left), corner of a box
    double x2 = 0, y2 = 0; // end of a line, opposite corner of a box
    Rgb color;
    int style = kDrawSolid; // line style
    std::string text;
    bool filled = false; // a box or ellipse painted solid, not outlined

    bool operator==(const DrawOp&) const = default;
};

class Surface {
public:
    virtual ~Surface() = default;

    Rgb BackColor() const { return back_; }
    void BackColor(Rgb c);
    Rgb ForeColor() const { return fore_; }
    void ForeColor(Rgb c) { fore_ = c; }

    // Clears to the background colour; the position returns to (0, 0).
    void Cls();

    double ScaleWidth() const { return width_; }
    double ScaleHeight() const { return height_; }
    // Set by the window that shows the surface.
    void Resize(double width, double height);

    virtual double TextWidth(std::string_view text) const = 0;
    virtual double TextHeight(std::string_view text) const = 0;

    // The separators the numbers printed here use: the user's, where the
    // surface is shown to a user; the point form otherwise.
    virtual NumberLocale Numbers() const { return {}; }

    double CurrentX() const { return x_; }
    void CurrentX(double x) { x_ = x; }
    double CurrentY() const { return y_; }
    void CurrentY(double y) { y_ = y; }

    int DrawStyle() const { return style_; }
    void DrawStyle(int style) { style_ = style; }

    // Retained drawing; kept for the graph routines that switch it on.
    bool AutoRedraw() const { return autoRedraw_; }
    void AutoRedraw(bool on) { autoRedraw_ = on; }

    // A segment in the current line style; the position ends at (x2, y2).
    void Line(double x1, double y1, double x2, double y2, Rgb color);
    // One point; the position ends there.
    void PSet(double x, double y, Rgb color);
    void PSetRelative(double dx, double dy, Rgb color) { PSet(x_ + dx, y_ + dy, color); }
    // Text at the position in the foreground colour; the position then moves
    // to the start of the next line.
    void Print(std::string_view text);
    // A rectangle between two corners, and the ellipse inside such a
    // rectangle: filled with `color`, or outlined in it. The position ends at
    // the second corner.
    void Box(double x1, double y1, double x2, double y2, Rgb color, bool filled);
    void Ellipse(double x1, double y1, double x2, double y2, Rgb color, bool filled);

    // What is drawn since the last Cls, in order.
    const std::vector<DrawOp>& Ops() const { return ops_; }
    // Changes with every drawing operation, so a view knows when to repaint.
    uint64_t Revision() const { return revision_; }
    // A view's hook, called whenever the revision changes.
    void setView(std::function<void()> view) { view_ = std::move(view); }

private:
    void add(DrawOp op);
    void touch();

    Rgb back_{0, 0, 0};
    Rgb fore_{255, 255, 255};
    double width_ = 0, height_ = 0;
    double x_ = 0, y_ = 0;
    int style_ = kDrawSolid;
    bool autoRedraw_ = false;
    std::vector<DrawOp> ops_;
    uint64_t revision_ = 0;
    std::function<void()> view_;
};

// A surface without a screen: measures every character 105 twips wide and
// every text 195 twips high.
class HeadlessSurface : public Surface {
public:
    static constexpr double kCharWidth = 105;
    static constexpr double kTextHeight = 195;

    HeadlessSurface() = default;
    HeadlessSurface(double width, double height) { Resize(width, height); }

    double TextWidth(std::string_view text) const override;
    double TextHeight(std::string_view text) const override;
};

} // namespace ziru
