#pragma once
// SceneHarness: a fresh engine for a test. Make objects in scene(), step frames, read the log.
#include <cstdint>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::testing {

class SceneHarness {
public:
    // Puts every process-wide service back to its start (ProcessReset) and seeds the random
    // generator, so every test starts alike whatever the one before left behind. Saves go to
    // a fresh folder of this harness, never to the player's own data folder.
    explicit SceneHarness(uint64_t seed = 1);
    ~SceneHarness();

    Engine& engine() { return engine_; }
    const std::filesystem::path& saveFolder() const { return saveFolder_; }
    Scene& scene() { return engine_.scene(); }
    const LogCapture& logs() const { return logs_; }
    LogCapture& logs() { return logs_; }

    // Runs frames of dt real seconds each.
    void Step(int frames = 1, float dt = 1.f / 60.f);
    // Runs frames of dt until at least the given real seconds have passed.
    void StepSeconds(float seconds, float dt = 1.f / 60.f);

private:
    std::filesystem::path saveFolder_;
    LogCapture logs_;
    Engine engine_;
};

}  // namespace engine::testing
