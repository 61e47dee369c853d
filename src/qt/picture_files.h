#pragma once
// The graphs on paper and in files: each surface of a stack painted below
// the previous one with the same painter code as on the screen, on a device
// of print resolution (an image, an SVG drawing, a PDF page, a printer).

#include "toolkit/host.h"

#include <QPrinter>
#include <optional>
#include <string>

namespace ziru {

// PNG images are written at this resolution, dots per inch.
inline constexpr int kPictureImageDpi = 300;

// Writes the stack as PNG, SVG or PDF, by the extension of `path`. Returns
// why it failed.
std::optional<std::string> writePictureFile(const PictureStack& pictures, const std::string& path);

// Paints the stack on the printer's page, as large as fits, centred.
// Returns why it failed.
std::optional<std::string> printPicturesOn(QPrinter& printer, const PictureStack& pictures);

// Asks for the page set-up and the printer, then prints the stack; a
// cancelled dialog prints nothing and is no failure.
std::optional<std::string> printPicturesAsked(const PictureStack& pictures,
                                              const std::string& title);

} // namespace ziru
