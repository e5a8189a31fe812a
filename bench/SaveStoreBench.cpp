// Cost of one save: the wallet stores the premium currency after every change of either
// amount, so each candy picked up in combat asks the store to save. A save whose bytes equal
// the ones the store last wrote skips the write (without reading the file); a changed value
// writes a temporary file, flushes it to disk and renames it over the old one. The store
// holds the game's five entries.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "game/persistence/Vostrel.h"

namespace {

class Owner : public engine::Component {};

class SaveStoreRig {
public:
    SaveStoreRig() {
        engine::Log::SetConsoleEnabled(false);
        folder_ = std::filesystem::temp_directory_path() / ("candy-horde-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        engine::Application::SetPersistentDataPath(folder_);
        owner_ = &engine_.scene().CreateGameObject("Owner").AddComponent<Owner>();
        engine_.scene().CreateGameObject("Vostrel").AddComponent<Vostrel>();
        Vostrel::Save(*owner_, "sfx", true);
        Vostrel::Save(*owner_, "music", true);
        Vostrel::Save(*owner_, "unlockedStatesKey", std::vector<bool>{true, false, false, false});
        Vostrel::Save(*owner_, "lastSelectedCharacterKey", 0);
    }
    ~SaveStoreRig() {
        engine::Application::ResetPersistentDataPath();
        std::filesystem::remove_all(folder_);
    }
    void Save(int premium) { Vostrel::Save(*owner_, "PremiumCurrency", premium); }

private:
    engine::Engine engine_;
    std::filesystem::path folder_;
    Owner* owner_ = nullptr;
};

void BM_SaveUnchanged(benchmark::State& state) {
    SaveStoreRig rig;
    rig.Save(100);
    for (auto _ : state) rig.Save(100);
}
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMicrosecond);

void BM_SaveChanged(benchmark::State& state) {
    SaveStoreRig rig;
    int premium = 100;
    for (auto _ : state) rig.Save(++premium);
}
BENCHMARK(BM_SaveChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
