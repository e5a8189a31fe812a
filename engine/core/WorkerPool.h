#pragma once
// WorkerPool: a few threads kept for the life of the pool that share out numbered tasks. Run
// hands out task numbers 0..tasks-1 to the workers and to the calling thread, which helps,
// and returns when every task is done. Tasks must not touch what another task writes.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    // threads counts the caller too: 1 runs every task on the calling thread.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Run(int tasks, const std::function<void(int)>& task);
    int threads() const { return static_cast<int>(workers_.size()) + 1; }

    // The cores this process may run on (its affinity, not the machine's size).
    static int UsableCores();

private:
    void Work();
    void TakeTasks();

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(int)>* task_ = nullptr;
    int tasks_ = 0;
    std::atomic<int> next_{0};
    int busy_ = 0;              // workers still inside the current run
    long long generation_ = 0;  // counts runs, so a worker takes each run once
    bool stopping_ = false;
};

}  // namespace engine
