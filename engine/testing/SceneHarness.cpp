/*
 * Sets up and takes down the surroundings of one test: a save folder of its own, reset services
 * and a seeded generator, with frames run by hand.
 */
#include "engine/testing/SceneHarness.h"

#include <atomic>
#include <cmath>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/testing/ProcessReset.h"

namespace engine::testing {

namespace {
// The process id keeps parallel test processes apart and the counter keeps harnesses within one
// process apart. Removing first clears what an earlier process with the same id may have left.
std::filesystem::path FreshSaveFolder() {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("candy-horde-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    return folder;
}
}  // namespace

SceneHarness::SceneHarness(uint64_t seed) : saveFolder_(FreshSaveFolder()) {
    ProcessReset::Run();
    Application::SetPersistentDataPath(saveFolder_);
    // Seeding must follow ProcessReset::Run, which resets the generator too.
    Random::InitState(seed);
    Log::SetConsoleEnabled(false);
}

SceneHarness::~SceneHarness() {
    Time::Reset();
    Application::ResetPersistentDataPath();
    std::error_code ignored;
    std::filesystem::remove_all(saveFolder_, ignored);
}

void SceneHarness::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_.RunFrame(dt);
}

void SceneHarness::StepSeconds(float seconds, float dt) {
    // Rounds up, so 0.5 seconds at 0.2 gives 3 frames. The small subtraction keeps a quotient like
    // 60.000004 at 60 frames instead of 61.
    const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
    Step(frames, dt);
}

}  // namespace engine::testing
