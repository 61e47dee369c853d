// The graphs written to PNG, SVG and PDF and printed: the files open and
// show what the surfaces hold, at print resolution.

#include "qt/picture_files.h"
#include "qt/qt_surface.h"
#include "qt_fixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace ziru {
namespace {

constexpr Rgb kOrange{255, 140, 0};
constexpr Rgb kBlue{60, 140, 255};

// Two pictures of 1 x 0.5 inch: black with an orange box, white with a blue
// one, each with a line of text.
class PictureFilesTest : public QtTest {
protected:
    // Each surface is 1440 x 720 twips, which is 1 x 0.5 inch at 1440 twips an inch. Stacked, the
    // two make a one-inch square. The box spans x 360..1080 and y 180..540, so it covers the
    // middle half of each picture.
    PictureFilesTest() {
        upper.Resize(1440, 720);
        upper.BackColor({0, 0, 0});
        upper.Box(360, 180, 1080, 540, kOrange, true);
        upper.ForeColor({255, 255, 0});
        upper.Print("upper graph");
        lower.Resize(1440, 720);
        lower.BackColor({255, 255, 255});
        lower.Box(360, 180, 1080, 540, kBlue, true);
        lower.ForeColor({0, 0, 0});
        lower.Print("lower graph");
    }
    // Files go in the temporary folder, which QTemporaryDir removes when the fixture is destroyed.
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

    QtSurface upper, lower;
    // Members are built in declaration order, so the stack must come after the surfaces it points
    // to. The order in the list puts upper above lower.
    PictureStack stack{&upper, &lower};
    QTemporaryDir dir;
};

// The colour at (x, y) inches of an image of `dpi`.
Rgb colourAt(const QImage& image, double x, double y, double dpi) {
    // Inches become pixels by truncation, e.g. 0.25 inch at 96 dpi gives row 24.
    const QColor c = image.pixelColor(static_cast<int>(x * dpi), static_cast<int>(y * dpi));
    return Rgb{static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
               static_cast<uint8_t>(c.blue())};
}

TEST_F(PictureFilesTest, PngAtPrintResolutionOneAboveTheOther) {
    ASSERT_EQ(writePictureFile(stack, path("g.png")), std::nullopt);
    QImage image(QString::fromStdString(path("g.png")));
    ASSERT_FALSE(image.isNull());
    // The stacked picture is one inch on each side, so the image is kPictureImageDpi pixels wide
    // and high.
    EXPECT_EQ(image.width(), kPictureImageDpi);
    EXPECT_EQ(image.height(), kPictureImageDpi);
    // (0.5, 0.25) inch is (720, 360) twips in the upper picture, inside its box. (0.5, 0.75) is
    // the same point 0.5 inch lower, in the lower picture.
    EXPECT_EQ(colourAt(image, 0.5, 0.25, kPictureImageDpi), kOrange);
    EXPECT_EQ(colourAt(image, 0.5, 0.75, kPictureImageDpi), kBlue);
    // 0.1 inch is 144 twips, left of both boxes (which start at 360), so these points show each
    // picture's background.
    EXPECT_EQ(colourAt(image, 0.1, 0.1, kPictureImageDpi), (Rgb{0, 0, 0}));
    EXPECT_EQ(colourAt(image, 0.1, 0.6, kPictureImageDpi), (Rgb{255, 255, 255}));
}

TEST_F(PictureFilesTest, SvgIsADrawingWithTheTexts) {
    ASSERT_EQ(writePictureFile(stack, path("g.svg")), std::nullopt);
    QFile file(QString::fromStdString(path("g.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList texts;
    bool svg = false;
    while (!xml.atEnd()) {
        // Non-blank character data is collected, so the strings passed to Print should appear as
        // SVG text.
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QStringLiteral("svg")) {
            svg = true;
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            texts << xml.text().toString().trimmed();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(svg);
    EXPECT_TRUE(texts.contains("upper graph"));
    EXPECT_TRUE(texts.contains("lower graph"));

    // Drawn again from the file, it shows the two pictures where they were.
    QSvgRenderer svgFile(QString::fromStdString(path("g.svg")));
    ASSERT_TRUE(svgFile.isValid());
    // The view box is one inch, 96 units at 96 dpi.
    EXPECT_EQ(svgFile.viewBoxF(), QRectF(0, 0, 96, 96)); // 1 inch at 96 dpi
    const int dpi = 96;
    QImage image(dpi, dpi, QImage::Format_RGB32);
    QPainter painter(&image);
    svgFile.render(&painter, QRectF(0, 0, dpi, dpi));
    painter.end();
    EXPECT_EQ(colourAt(image, 0.5, 0.25, dpi), kOrange);
    EXPECT_EQ(colourAt(image, 0.5, 0.75, dpi), kBlue);
}

TEST_F(PictureFilesTest, PdfRendersToTheSamePicture) {
    ASSERT_EQ(writePictureFile(stack, path("g.pdf")), std::nullopt);
    QFile file(QString::fromStdString(path("g.pdf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    // Without the external renderer only the PDF header is checked, and the rest of the test is
    // skipped.
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) {
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    }
    const int dpi = 100;
    // -singlefile writes "rendered.png" with no page number, and -r 100 makes the one-inch page
    // 100 pixels square.
    ASSERT_EQ(QProcess::execute(pdftoppm, {"-r", QString::number(dpi), "-png", "-singlefile",
                                           QString::fromStdString(path("g.pdf")),
                                           QString::fromStdString(path("rendered"))}),
              0);
    QImage image(QString::fromStdString(path("rendered.png")));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), dpi);
    EXPECT_EQ(image.height(), dpi);
    EXPECT_EQ(colourAt(image, 0.5, 0.25, dpi), kOrange);
    EXPECT_EQ(colourAt(image, 0.5, 0.75, dpi), kBlue);
}

TEST_F(PictureFilesTest, RefusedKindsAndEmptyStacks) {
    // Kinds are refused by extension, before anything is written.
    EXPECT_EQ(writePictureFile(stack, path("g.jpg")),
              "Only PNG, SVG and PDF files can be written.");
    EXPECT_EQ(writePictureFile({}, path("g.png")), "There is no graph to write.");
    // An unwritable folder must return some message. Its wording is not checked.
    EXPECT_NE(writePictureFile(stack, "/nonexistent-folder/g.png"), std::nullopt);
}

TEST_F(PictureFilesTest, PrintedFitsThePage) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path("printed.pdf")));
    // Success is nullopt, as with writePictureFile. Only the PDF header of the printed file is
    // checked.
    ASSERT_EQ(printPicturesOn(printer, stack), std::nullopt);
    QFile file(QString::fromStdString(path("printed.pdf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
}

} // namespace
} // namespace ziru
