/*
 * Shares numbered tasks between parked threads and the caller. Run publishes a job under the mutex
 * and bumps the generation; the woken workers and the caller then draw indices from one atomic
 * counter until it passes the task count, and Run returns once each worker has checked out. Runs
 * on one pool must not overlap, as they share these fields.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

#ifdef __linux__
#include <sched.h>
#endif

namespace engine {

WorkerPool::WorkerPool(int threads) {
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

int WorkerPool::UsableCores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

void WorkerPool::Run(int tasks, const std::function<void(int)>& task) {
    if (tasks <= 0) return;
    if (workers_.empty() || tasks == 1) {
        for (int i = 0; i < tasks; ++i) task(i);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        task_ = &task;
        tasks_ = tasks;
        next_.store(0);
        // Counts the workers that will find no task left too, so no latecomer can read task_ or
        // next_ while the next run rewrites them.
        busy_ = static_cast<int>(workers_.size());
        ++generation_;
    }
    wake_.notify_all();
    TakeTasks();
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return busy_ == 0; });
    task_ = nullptr;
}

void WorkerPool::TakeTasks() {
    for (int i = next_.fetch_add(1); i < tasks_; i = next_.fetch_add(1)) (*task_)(i);
}

void WorkerPool::Work() {
    long long seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Comparing generations also catches a run published while this worker was not yet
            // waiting.
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
        }
        TakeTasks();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --busy_;
        }
        finished_.notify_one();
    }
}

}  // namespace engine
