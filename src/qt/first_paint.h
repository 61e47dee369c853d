#pragma once
// The start-up measurement: with ZIRU_EXIT_AFTER_FIRST_PAINT set, the
// program reports how long it took from main() to the first painted window,
// and the process's CPU time and peak memory by then, on standard error as
//
//   ziru: first paint: wall 52.1 ms, cpu 61.3 ms, peak rss 33.8 MB
//
// and quits. bench/startup runs it repeatedly and sums it up.

#include <QObject>
#include <chrono>

namespace ziru {

class FirstPaintProbe : public QObject {
public:
    // `started`: the time main() began.
    explicit FirstPaintProbe(std::chrono::steady_clock::time_point started);

    // Whether the environment asks for the measurement.
    static bool requested();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report() const;

    std::chrono::steady_clock::time_point started_;
    bool painted_ = false;
};

} // namespace ziru
