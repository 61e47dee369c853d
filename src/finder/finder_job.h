#pragma once
// The setup finder at work: the search over every catalog motor and every
// cell count of the pack runs on all cores, one motor and cell count per
// task, on the one shared read-only catalog. The caller polls it (its
// progress, whether it is done) without waiting, or waits a bounded time,
// and may cancel it at any moment.

#include "finder/setup_search.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace ziru {

struct FinderResult {
    std::vector<FoundSetup> setups; // best first, at most kFoundCount
    int solved = 0;                 // setups ranked, each with its operating point
    bool cancelled = false;
};

class FinderJob {
public:
    // Starts the search; `threads` 0 takes one per core.
    FinderJob(FinderInputs in, const Catalog& catalog, unsigned threads = 0);
    // Cancels what is left and waits for the workers.
    ~FinderJob();
    FinderJob(const FinderJob&) = delete;
    FinderJob& operator=(const FinderJob&) = delete;

    void cancel();
    // Share of the tasks done, 0 to 1.
    double progress() const;
    bool done() const;
    // Waits until the search is done or `timeout` has passed; whether done.
    bool waitFor(std::chrono::milliseconds timeout);
    // The best setups, once done.
    const FinderResult& result() const { return result_; }

private:
    void work(std::stop_token stop);

    const FinderInputs in_;
    const Catalog& catalog_;
    int cellsFirst_ = 0, cellsCount_ = 0;
    int tasks_ = 0;
    std::atomic<int> next_{0}, finished_{0};
    mutable std::mutex mutex_;
    std::condition_variable doneChanged_;
    int workersLeft_ = 0;
    FinderResult result_;
    std::vector<std::jthread> workers_;
};

// The whole search, waited for.
FinderResult FindSetups(const FinderInputs& in, const Catalog& catalog, unsigned threads = 0);

} // namespace ziru
