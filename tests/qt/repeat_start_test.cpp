// The same start draws the same window: the program started again and again
// in one working folder renders its main window pixel for pixel the same.
// Each start is the real program in a process of its own.

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace ziru {
namespace {

namespace fs = std::filesystem;

// Starts the program offscreen in `dir` and writes its main window to `png`.
void screenshot(const fs::path& dir, const fs::path& png) {
    const std::string command = "QT_QPA_PLATFORM=offscreen '" ZIRU_PROGRAM "' --dir '" +
                                dir.string() + "' --screenshot '" + png.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The smallest rectangle holding every pixel that differs.
QRect differing(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

TEST(RepeatStart, TenStartsInOneFolderDrawTheSameWindow) {
    const fs::path root =
        fs::path(::testing::TempDir()) / ("ziru_repeat_start_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "work");
    screenshot(root / "work", root / "first.png");
    const QImage first(QString::fromStdString((root / "first.png").string()));
    ASSERT_FALSE(first.isNull());
    for (int start = 2; start <= 10; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        const fs::path png = root / ("start" + std::to_string(start) + ".png");
        screenshot(root / "work", png);
        const QImage image(QString::fromStdString(png.string()));
        ASSERT_EQ(image.size(), first.size());
        const QRect diff = differing(first, image);
        EXPECT_TRUE(diff.isNull()) << "differs in " << diff.x() << "," << diff.y() << " "
                                   << diff.width() << "x" << diff.height();
    }
    fs::remove_all(root);
}

} // namespace
} // namespace ziru
