/*
 * Swaps the engine's scene through a table of registered builders. LoadScene checks the index and
 * stores it in pending_, ProcessPendingLoad later looks it up again and loads it, and
 * LoadSceneImmediately skips the wait; both end in Load.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// With a duplicate index the first entry registered wins, as Find stops there.
void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

const SceneManager::Entry* SceneManager::Find(int buildIndex) const {
    for (const Entry& e : entries_) {
        if (e.index == buildIndex) return &e;
    }
    return nullptr;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!Find(buildIndex)) {
        Log::Error("No scene with build index " + std::to_string(buildIndex));
        return false;
    }
    pending_ = buildIndex;
    return true;
}

bool SceneManager::LoadScene(const std::string& name) {
    for (const Entry& e : entries_) {
        if (e.name == name) return LoadScene(e.index);
    }
    Log::Error("No scene named " + name);
    return false;
}

bool SceneManager::ReloadActiveScene() { return LoadScene(GetActiveScene().buildIndex()); }

bool SceneManager::LoadSceneImmediately(int buildIndex) {
    const Entry* entry = Find(buildIndex);
    if (!entry) {
        Log::Error("No scene with build index " + std::to_string(buildIndex));
        return false;
    }
    Load(*entry);
    return true;
}

void SceneManager::ProcessPendingLoad() {
    if (!pending_) return;
    const int index = *pending_;
    // Cleared before the load, so a request made while the scene is being built survives for the
    // next call.
    pending_.reset();
    if (const Entry* entry = Find(index)) Load(*entry);
}

// The order matters: the notice goes out before the old scene is unloaded, and scope lasts until
// the builder returns.
void SceneManager::Load(const Entry& entry) {
    engine_.NotifyBeforeSceneUnload();
    Scene& scene = engine_.scene();
    scene.UnloadForLoad(entry.name, entry.index);
    Scene::BuildScope scope(scene);
    entry.builder(scene);
}

Scene& SceneManager::GetActiveScene() const { return engine_.scene(); }

}  // namespace engine
