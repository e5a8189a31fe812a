// Frames shown through a renderer that cannot wait for the display are held to its rate:
// each is due one period after the last, and a late one starts the count again.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/render/FramePacer.h"

namespace {

using engine::FramePacer;
using std::chrono::milliseconds;

TEST(FramePacer, FramesAreDueOnePeriodApartAndALateOneRestartsTheCount) {
    FramePacer pacer(50);  // 20 ms a frame
    ASSERT_EQ(pacer.period(), std::chrono::duration_cast<FramePacer::Clock::duration>(milliseconds(20)));
    const FramePacer::Clock::time_point start{milliseconds(1000)};
    struct Step {
        const char* name;
        int shownAt;  // ms after start
        int dueAt;
    };
    const Step steps[] = {
        {"the first frame", 0, 20},
        {"shown early: still a period after the last due moment", 5, 40},
        {"shown right when due", 40, 60},
        {"shown a little late: the rate holds", 63, 80},
        {"shown a period late: counted from itself", 130, 150},
        {"and on from there", 150, 170},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(pacer.Due(start + milliseconds(step.shownAt)), start + milliseconds(step.dueAt));
    }
}

TEST(FramePacer, ADisplayWithoutARateIsPacedAtSixty) {
    EXPECT_EQ(FramePacer(0).period(), FramePacer(60).period());
}

}  // namespace
