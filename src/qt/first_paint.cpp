#include "qt/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace ziru {

namespace {

double milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

} // namespace

FirstPaintProbe::FirstPaintProbe(std::chrono::steady_clock::time_point started)
    : started_(started) {}

bool FirstPaintProbe::requested() {
    return std::getenv("ZIRU_EXIT_AFTER_FIRST_PAINT") != nullptr;
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    // The paint event reaches every widget of the window in turn; the
    // window is on screen once the event loop comes back from them all.
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, [this] {
            report();
            QCoreApplication::exit(0);
        });
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaintProbe::report() const {
    const std::chrono::duration<double, std::milli> wall =
        std::chrono::steady_clock::now() - started_;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    const double rssMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::fprintf(stderr, "ziru: first paint: wall %.1f ms, cpu %.1f ms, peak rss %.1f MB\n",
                 wall.count(), cpu, rssMegabytes);
}

} // namespace ziru
