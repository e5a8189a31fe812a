#include "engine/testing/SceneHarness.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine::testing {

SceneHarness::SceneHarness(uint64_t seed) {
    Time::Reset();
    Random::InitState(seed);
    Log::SetConsoleEnabled(false);
}

SceneHarness::~SceneHarness() { Time::Reset(); }

void SceneHarness::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_.RunFrame(dt);
}

void SceneHarness::StepSeconds(float seconds, float dt) {
    const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
    Step(frames, dt);
}

}  // namespace engine::testing
