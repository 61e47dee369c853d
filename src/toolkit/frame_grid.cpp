/*
 * Creates labels and text boxes inside one frame, registering each in the window with the frame as
 * parent and a grid place. Captions without a name of their own get one built from the frame's
 * name and this grid's counter. The row helpers compose caption, field and optional unit at
 * consecutive columns, and the display variants only add read-only to what they build.
 */
#include "toolkit/frame_grid.h"

namespace ziru {

Label& FrameGrid::label(const std::string& name, std::string caption, int row, int column,
                        int span) {
    Label& l = window_.add<Label>(name, frame_, Place{row, column, 1, span});
    l.setCaption(std::move(caption));
    return l;
}

Label& FrameGrid::caption(std::string text, int row, int column, int span) {
    // Pre-increment numbers captions from 1: in a frame named Input the first is InputCaption1 and
    // the next InputCaption2.
    return label(frame_.name() + "Caption" + std::to_string(++captions_), std::move(text), row,
                 column, span);
}

TextBox& FrameGrid::field(const std::string& name, int row, int column, std::string toolTip) {
    TextBox& t = window_.add<TextBox>(name, frame_, Place{row, column});
    t.setToolTip(std::move(toolTip));
    return t;
}

TextBox& FrameGrid::display(const std::string& name, int row, int column, std::string toolTip) {
    TextBox& t = field(name, row, column, std::move(toolTip));
    t.setReadOnly(true);
    return t;
}

TextBox& FrameGrid::row(std::string text, const std::string& name, std::string unit, int row,
                        int column, std::string toolTip) {
    // The caption takes column, the field column + 1 and the unit column + 2; with column 3 they
    // fill columns 3, 4 and 5.
    caption(std::move(text), row, column);
    TextBox& t = field(name, row, column + 1, std::move(toolTip));
    if (!unit.empty()) {
        caption(std::move(unit), row, column + 2);
    }
    return t;
}

TextBox& FrameGrid::displayRow(std::string text, const std::string& name, std::string unit, int row,
                               int column, std::string toolTip) {
    // this-> is needed because the parameter row hides the member function row.
    TextBox& t = this->row(std::move(text), name, std::move(unit), row, column, std::move(toolTip));
    t.setReadOnly(true);
    return t;
}

Frame& AddFrame(Window& window, const std::string& name, std::string caption, Place place) {
    Frame& f = window.add<Frame>(name, place);
    f.setCaption(std::move(caption));
    return f;
}

} // namespace ziru
