/*
 * Writes a stack of surfaces to a PNG, SVG or PDF file, or prints it, with each surface painted
 * below the previous one by the same paintSurface code the screen uses. All sizes are in twips,
 * 1440 to the inch. stackSize takes the widest width and the sum of the heights. paintStack turns
 * twips into device pixels at the dpi its caller chooses. writePictureFile first rejects an empty
 * stack, then picks the writer by the lower-cased extension. printPicturesAsked runs the page
 * set-up and print dialogs before printPicturesOn fits the stack to the page.
 */
#include "qt/picture_files.h"

#include "qt/binders.h"
#include "qt/qt_surface.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QSvgGenerator>
#include <cmath>

namespace ziru {

namespace {

constexpr double kTwipsPerInch = 1440;
// paintStack hands dpi / kScreenDpi to paintSurface, so a 300 dpi PNG gets 3.125, while an SVG
// gets 1 and a PDF gets 15.
constexpr double kScreenDpi = 96; // lines on paper are as wide as on such a screen

// The size of the stack in twips: as wide as its widest picture.
QSizeF stackSize(const PictureStack& pictures) {
    QSizeF size;
    for (const Surface* s : pictures) {
        size.setWidth(std::max(size.width(), s->ScaleWidth()));
        size.setHeight(size.height() + s->ScaleHeight());
    }
    return size;
}

// Paints the stack from the painter's origin, `dpi` device pixels to the inch.
void paintStack(QPainter& painter, const PictureStack& pictures, double dpi) {
    // At 300 dpi this is 4.8 twips per pixel, so a surface 2880 twips tall moves the next one down
    // by 600 pixels; a PDF at 1440 dpi gets exactly 1.
    const double twipsPerPixel = kTwipsPerInch / dpi;
    // The translations stay inside save/restore, so the caller's own transform (the print centring
    // and scale) is unchanged afterwards.
    painter.save();
    for (const Surface* s : pictures) {
        paintSurface(painter, *s, twipsPerPixel, dpi / kScreenDpi);
        painter.translate(0, s->ScaleHeight() / twipsPerPixel);
    }
    painter.restore();
}

int pixels(double twips, double dpi) {
    // Rounds up so a partial pixel at the edge is kept: 1441 twips at 96 dpi is 96.07, giving 97
    // pixels.
    return static_cast<int>(std::ceil(twips * dpi / kTwipsPerInch));
}

std::optional<std::string> writePng(const PictureStack& pictures, const QString& path) {
    const QSizeF size = stackSize(pictures);
    const double dpi = kPictureImageDpi;
    QImage image(pixels(size.width(), dpi), pixels(size.height(), dpi), QImage::Format_RGB32);
    // 300 / 0.0254 is 11811.02, stored as 11811, so the file records its 300 dpi.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // The format has no alpha; the white fill is what shows wherever nothing is painted.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paintStack(painter, pictures, dpi);
    }
    if (!image.save(path, "PNG")) {
        return "The image could not be saved there.";
    }
    return std::nullopt;
}

std::optional<std::string> writeSvg(const PictureStack& pictures, const QString& path) {
    const QSizeF size = stackSize(pictures);
    const double dpi = kScreenDpi;
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setResolution(static_cast<int>(dpi));
    svg.setSize(QSize(pixels(size.width(), dpi), pixels(size.height(), dpi)));
    // With the view box equal to the size, one SVG unit is one pixel at 96 dpi.
    svg.setViewBox(QRect(QPoint(0, 0), svg.size()));
    svg.setTitle("Ziru graphs");
    QPainter painter;
    // If begin fails, nothing is painted and the caller gets the reason.
    if (!painter.begin(&svg)) {
        return "The drawing could not be written there.";
    }
    paintStack(painter, pictures, dpi);
    painter.end();
    return std::nullopt;
}

std::optional<std::string> writePdf(const PictureStack& pictures, const QString& path) {
    const QSizeF size = stackSize(pictures);
    QPdfWriter pdf(path);
    // At 1440 dpi one device pixel is one twip, which is why paintStack gets kTwipsPerInch below;
    // a stack of 2880 by 1440 twips becomes a 144 by 72 point page, 2 by 1 inches.
    pdf.setResolution(static_cast<int>(kTwipsPerInch));
    // One page the size of the graphs (points are 20 twips).
    pdf.setPageSize(QPageSize(size / 20, QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle("Ziru graphs");
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return "The document could not be written there.";
    }
    paintStack(painter, pictures, kTwipsPerInch);
    painter.end();
    return std::nullopt;
}

} // namespace

std::optional<std::string> writePictureFile(const PictureStack& pictures, const std::string& path) {
    const QString file = toQString(path);
    const QString suffix = QFileInfo(file).suffix().toLower();
    // The empty check comes before the suffix, so "no graph" wins even for a file with an unknown
    // extension.
    if (pictures.empty() || stackSize(pictures).isEmpty()) {
        return "There is no graph to write.";
    }
    if (suffix == "png") {
        return writePng(pictures, file);
    }
    if (suffix == "svg") {
        return writeSvg(pictures, file);
    }
    if (suffix == "pdf") {
        return writePdf(pictures, file);
    }
    // Any other suffix, including none, is refused.
    return "Only PNG, SVG and PDF files can be written.";
}

std::optional<std::string> printPicturesOn(QPrinter& printer, const PictureStack& pictures) {
    const QSizeF size = stackSize(pictures);
    if (pictures.empty() || size.isEmpty()) {
        return "There is no graph to print.";
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return "The printer could not be started.";
    }
    const double dpi = printer.resolution();
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double width = size.width() * dpi / kTwipsPerInch;
    const double height = size.height() * dpi / kTwipsPerInch;
    // The smaller ratio makes the whole stack fit the page: a 7200 by 4800 pixel stack on a 9000
    // by 12000 page gets min(1.25, 2.5) = 1.25.
    const double scale = std::min(page.width() / width, page.height() / height);
    // The translation is applied before scaling, so the offset is in page pixels; in the example
    // above that is (12000 - 6000) / 2 = 3000 down and 0 across.
    painter.translate((page.width() - width * scale) / 2, (page.height() - height * scale) / 2);
    painter.scale(scale, scale);
    paintStack(painter, pictures, dpi);
    painter.end();
    return std::nullopt;
}

std::optional<std::string> printPicturesAsked(const PictureStack& pictures,
                                              const std::string& title) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(toQString(title));
    printer.setPageOrientation(QPageLayout::Portrait);
    QWidget* parent = QApplication::activeWindow();
    QPageSetupDialog setup(&printer, parent);
    // A cancelled dialog returns nullopt, the same value as a successful print.
    if (setup.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return printPicturesOn(printer, pictures);
}

} // namespace ziru
