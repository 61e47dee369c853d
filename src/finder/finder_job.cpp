/*
 * Splits the finder's search into tasks, one per catalog motor and cell count, and a pool of
 * threads claims them from a shared atomic counter. Each worker ranks its own best setups without
 * locking. When it stops, it merges them into the shared result under the mutex, and the last
 * worker to finish wakes anyone waiting.
 */
#include "finder/finder_job.h"

#include "model/battery_packs.h"

#include <algorithm>

namespace ziru {

FinderJob::FinderJob(FinderInputs in, const Catalog& catalog, unsigned threads)
    : in_(std::move(in)), catalog_(catalog) {
    const BatteryPack& pack = kBatteryPacks[in_.pack];
    cellsFirst_ = pack.minCells;
    // A pack without cells gives zero tasks, so no worker runs the loop and the division by
    // cellsCount_ in work is never reached.
    cellsCount_ = pack.hasCells() ? pack.maxCells - pack.minCells + 1 : 0;
    tasks_ = catalog_.MotorCount * cellsCount_;
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    // Never more workers than tasks and never fewer than one, so even with zero tasks there is a
    // worker that marks the job done.
    threads = std::clamp<unsigned>(threads, 1, std::max(1, tasks_));
    // Set before the first thread starts, because each thread decrements it when it ends.
    workersLeft_ = static_cast<int>(threads);
    workers_.reserve(threads);
    for (unsigned k = 0; k < threads; ++k) {
        workers_.emplace_back([this](std::stop_token stop) { work(stop); });
    }
}

FinderJob::~FinderJob() {
    cancel();
}

void FinderJob::cancel() {
    for (std::jthread& worker : workers_) {
        worker.request_stop();
    }
}

double FinderJob::progress() const {
    return tasks_ == 0 ? 1.0 : double(finished_.load()) / tasks_;
}

bool FinderJob::done() const {
    std::lock_guard lock(mutex_);
    return workersLeft_ == 0;
}

bool FinderJob::waitFor(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return doneChanged_.wait_for(lock, timeout, [this] { return workersLeft_ == 0; });
}

void FinderJob::work(std::stop_token stop) {
    TopSetups top(in_.target, kFoundCount);
    int solved = 0;
    bool cancelled = false;
    for (int task = next_++; task < tasks_; task = next_++) {
        if (stop.stop_requested()) {
            cancelled = true;
            break;
        }
        // Motors run from 1 to MotorCount. With cellsCount_ 3 and cellsFirst_ 2, task 7 is motor 3
        // with 3 cells.
        const int motor = 1 + task / cellsCount_;
        const int cells = cellsFirst_ + task % cellsCount_;
        solved += SearchMotorPack(in_, catalog_, motor, cells, top);
        ++finished_;
    }
    std::lock_guard lock(mutex_);
    TopSetups merged(in_.target, kFoundCount);
    for (const FoundSetup& s : result_.setups) {
        merged.offer(s);
    }
    for (const FoundSetup& s : top.setups()) {
        merged.offer(s);
    }
    result_.setups = merged.setups();
    result_.solved += solved;
    result_.cancelled = result_.cancelled || cancelled;
    if (--workersLeft_ == 0) {
        doneChanged_.notify_all();
    }
}

FinderResult FindSetups(const FinderInputs& in, const Catalog& catalog, unsigned threads) {
    FinderJob job(in, catalog, threads);
    while (!job.waitFor(std::chrono::milliseconds(100))) {
    }
    return job.result();
}

} // namespace ziru
