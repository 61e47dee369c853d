#pragma once
// Builds the controls of one frame row by row: caption | field | unit, as
// many such triples side by side as the frame needs (see Place).

#include "toolkit/controls.h"
#include "toolkit/window.h"

#include <string>

namespace ziru {

class FrameGrid {
public:
    FrameGrid(Window& window, Frame& frame) : window_(window), frame_(frame) {}

    Frame& frame() const { return frame_; }

    // A label registered under its own name.
    Label& label(const std::string& name, std::string caption, int row, int column, int span = 1);
    // A caption without a name of its own ("FRAMECaption1", ...).
    Label& caption(std::string text, int row, int column, int span = 1);
    TextBox& field(const std::string& name, int row, int column, std::string toolTip = {});
    // A field that shows a result: not editable.
    TextBox& display(const std::string& name, int row, int column, std::string toolTip = {});
    // Caption | field | unit on one row, starting at `column`; no unit label
    // when `unit` is empty.
    TextBox& row(std::string text, const std::string& name, std::string unit, int row,
                 int column = 0, std::string toolTip = {});
    TextBox& displayRow(std::string text, const std::string& name, std::string unit, int row,
                        int column = 0, std::string toolTip = {});

    template <class T>
    T& add(const std::string& name, Place place) {
        return window_.add<T>(name, frame_, place);
    }

private:
    Window& window_;
    Frame& frame_;
    int captions_ = 0;
};

// A frame at window level with its caption.
Frame& AddFrame(Window& window, const std::string& name, std::string caption, Place place);

} // namespace ziru
