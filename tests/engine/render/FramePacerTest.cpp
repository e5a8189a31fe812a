// Frames shown through a renderer that cannot wait for the display are held to its rate:
// each is due one period after the last, and a late one is not held but starts the count
// again.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/render/FramePacer.h"

namespace {

using engine::FramePacer;
using std::chrono::milliseconds;

TEST(FramePacer, FramesAreDueOnePeriodApartAndALateOneIsNotHeld) {
    FramePacer pacer(50);  // 20 ms a frame
    ASSERT_EQ(pacer.period(), std::chrono::duration_cast<FramePacer::Clock::duration>(milliseconds(20)));
    const FramePacer::Clock::time_point start{milliseconds(1000)};
    struct Step {
        const char* name;
        int shownAt;  // ms after start
        int dueAt;
    };
    const Step steps[] = {
        {"the first frame: nothing to keep time with", 0, 0},
        {"shown early: one period after the last", 5, 20},
        {"shown right when the next is due", 20, 40},
        {"its work took longer than a period: not held", 63, 63},
        {"on time again, counted from the late one", 70, 83},
        {"late by several periods", 150, 150},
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
