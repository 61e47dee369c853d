#pragma once
// The two graphs as they are shown, with the operating-point markers and
// the pins over them, written to a file (PNG, SVG or PDF) or printed. The
// pictures are copies of what the plot engine drew, so a file shows what
// the window shows, at the resolution of its device.

#include "toolkit/host.h"
#include "toolkit/picture_box.h"
#include "ui/main/main_context.h"

#include <initializer_list>
#include <memory>

namespace ziru {

// A copy of the picture's drawing with the shown markers painted over it.
std::unique_ptr<Surface> GraphCopy(const PictureBox& picture,
                                   std::initializer_list<const Marker*> markers);

// Asks for a file and writes both graphs into it, one above the other.
void ExportGraphs(MainContext& m, Host& host);

// Prints both graphs on one page.
void PrintGraphs(MainContext& m, Host& host);

} // namespace ziru
