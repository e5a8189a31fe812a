// A pool runs every task of a run exactly once, whatever the number of threads and tasks,
// and a run returns only when all of them are done.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/core/WorkerPool.h"

namespace {

TEST(WorkerPool, EveryTaskRunsOnceBeforeRunReturns) {
    for (int threads : {1, 2, 4}) {
        engine::WorkerPool pool(threads);
        EXPECT_EQ(pool.threads(), threads);
        for (int tasks : {0, 1, 7, 300}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, " << tasks << " tasks");
            // Several runs in a row reuse the same workers.
            for (int run = 0; run < 3; ++run) {
                std::vector<std::atomic<int>> done(static_cast<size_t>(tasks));
                pool.Run(tasks, [&](int task) { done[static_cast<size_t>(task)].fetch_add(1); });
                for (int i = 0; i < tasks; ++i)
                    ASSERT_EQ(done[static_cast<size_t>(i)].load(), 1) << "task " << i;
            }
        }
    }
}

TEST(WorkerPool, UsableCoresIsAtLeastOne) { EXPECT_GE(engine::WorkerPool::UsableCores(), 1); }

}  // namespace
