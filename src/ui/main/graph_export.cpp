/*
 * GraphCopy rebuilds a picture by replaying the drawing operations recorded on its surface onto a
 * headless surface with the same scale and background. It then paints each visible marker over the
 * result as a filled ellipse. ExportGraphs and PrintGraphs copy both graphs, the efficiency graph
 * with its two markers and the lower graph with its marker, and hand them to the host as a stack.
 * Any reason the host returns is reported in a message.
 */
#include "ui/main/graph_export.h"

#include "ui/main/file_choice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace ziru {

namespace {

// Each kind of operation maps to the matching surface call. Line sets the draw style first, and
// Text sets the colour and position before Print, because these are surface state that the calls
// read.
void replay(const DrawOp& op, Surface& to) {
    switch (op.kind) {
    case DrawOp::Kind::Line:
        to.DrawStyle(op.style);
        to.Line(op.x1, op.y1, op.x2, op.y2, op.color);
        break;
    case DrawOp::Kind::Point:
        to.PSet(op.x1, op.y1, op.color);
        break;
    case DrawOp::Kind::Text:
        to.ForeColor(op.color);
        to.CurrentX(op.x1);
        to.CurrentY(op.y1);
        to.Print(op.text);
        break;
    case DrawOp::Kind::Box:
        to.Box(op.x1, op.y1, op.x2, op.y2, op.color, op.filled);
        break;
    case DrawOp::Kind::Ellipse:
        to.Ellipse(op.x1, op.y1, op.x2, op.y2, op.color, op.filled);
        break;
    }
}

// Both graphs of the window, markers included.
struct GraphPair {
    // Owning pointers: the pair must outlive any use of stack(), which hands out raw pointers.
    std::unique_ptr<Surface> upper, lower;
    PictureStack stack() const { return {upper.get(), lower.get()}; }
};

GraphPair graphsOf(const MainContext& m) {
    // The efficiency graph with its cold and warm markers, then the lower graph with its own
    // marker.
    return {GraphCopy(*m.c.EtaI_Pict, {m.c.P_Mark0, m.c.P_Mark}),
            GraphCopy(*m.c.Wpict, {m.c.W_mark})};
}

// Lowercased so that "Plot.PNG" passes the extension check below.
std::string lowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

} // namespace

std::unique_ptr<Surface> GraphCopy(const PictureBox& picture,
                                   std::initializer_list<const Marker*> markers) {
    const Surface& from = picture.surface();
    // The copy has the same scale width and height, so the replayed coordinates land where they
    // did on screen.
    auto copy = std::make_unique<HeadlessSurface>(from.ScaleWidth(), from.ScaleHeight());
    copy->BackColor(from.BackColor());
    for (const DrawOp& op : from.Ops()) {
        replay(op, *copy);
    }
    // Markers are painted after the operations so they lie on top; hidden ones are skipped.
    for (const Marker* marker : markers) {
        if (marker->visible()) {
            copy->Ellipse(marker->left(), marker->top(), marker->left() + marker->width(),
                          marker->top() + marker->height(), marker->color(), true);
        }
    }
    return copy;
}

void ExportGraphs(MainContext& m, Host& host) {
    const std::string path = ChooseFileToWrite(
        m, "PNG image (*.png)|*.png|SVG drawing (*.svg)|*.svg|PDF document (*.pdf)|*.pdf",
        "Export graphs", ".png");
    if (path.empty()) {
        return;
    }
    const std::string ext = lowerExtension(path);
    // The dialog filter does not force an extension: a typed "plot.jpg" keeps ".jpg", since only a
    // path with no extension gets ".png", so it is refused here.
    if (ext != ".png" && ext != ".svg" && ext != ".pdf") {
        m.dialogs.message("The graphs are exported as a PNG image, an SVG drawing or a PDF "
                          "document:" +
                          m.s.LineBreak + "please end the file name with .png, .svg or .pdf.");
        return;
    }
    // Kept in a local because the stack given to savePictures points into it.
    const GraphPair graphs = graphsOf(m);
    if (std::optional<std::string> reason = host.savePictures(graphs.stack(), path)) {
        m.dialogs.message(path + " could not be written." + m.s.LineBreak + *reason);
    }
}

void PrintGraphs(MainContext& m, Host& host) {
    const GraphPair graphs = graphsOf(m);
    if (std::optional<std::string> reason = host.printPictures(graphs.stack(), m.s.CurMotor.Name)) {
        m.dialogs.message("The graphs could not be printed." + m.s.LineBreak + *reason);
    }
}

} // namespace ziru
