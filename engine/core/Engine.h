#pragma once
// Engine: owns the scene and the systems, and runs one frame at a time:
//   start pending components -> fixed steps (FixedUpdate all, then each system's FixedStep)
//   -> Update all -> invokes and routines -> systems' AfterUpdate (tweens) -> LateUpdate all
//   -> systems' Render -> end of frame: destroy queued objects, then a requested scene load.
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (the last one made), or nullptr.
    static Engine* current() { return current_; }

    Scene& scene() { return *scene_; }
    SceneManager& sceneManager() { return sceneManager_; }

    // Runs one frame that took realDt real seconds.
    void RunFrame(float realDt);
    // Where the last frame's time went, phase by phase.
    const FrameProfile& profile() const { return profile_; }

    // The system of type S, made on first use. Systems live as long as the engine.
    template <class S>
    S& System() {
        for (auto& entry : systems_) {
            if (entry.type == std::type_index(typeid(S))) return static_cast<S&>(*entry.system);
        }
        auto system = std::make_unique<S>();
        S& ref = *system;
        systems_.push_back({std::type_index(typeid(S)), std::move(system)});
        return ref;
    }
    template <class S>
    S* FindSystem() {
        for (auto& entry : systems_) {
            if (entry.type == std::type_index(typeid(S))) return static_cast<S*>(entry.system.get());
        }
        return nullptr;
    }

    // Most fixed steps run in one frame; the rest of a long frame's time is dropped.
    int maxFixedStepsPerFrame = 8;

private:
    friend class SceneManager;
    void NotifyBeforeSceneUnload();

    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };

    static inline Engine* current_ = nullptr;
    Engine* previous_ = nullptr;
    std::unique_ptr<Scene> scene_;
    SceneManager sceneManager_;
    std::vector<SystemEntry> systems_;
    double fixedAccumulator_ = 0.0;
    FrameProfile profile_;
};

}  // namespace engine
