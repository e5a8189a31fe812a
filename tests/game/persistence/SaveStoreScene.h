#pragma once
// A scene as the game builds it for the save store's tests: a savable probe, a hidden one
// and a store object, in a fresh save folder. StoreScene serves tables of cases (one scene
// per case), SaveStore is the same as a test fixture.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/testing/SceneHarness.h"
#include "game/persistence/IWantToBeSaved.h"
#include "game/persistence/Vostrel.h"
#include "tests/game/persistence/SaveFolder.h"

// A savable component that counts the store's Load() calls and keeps one stored number.
class StoreProbe : public engine::Component, public IWantToBeSaved {
public:
    int loads = 0;
    int number = 0;
    bool foundNumber = false;

    void Load() override {
        ++loads;
        foundNumber = Vostrel::TryLoad(*this, "number", number);
    }
    void Save() override { Vostrel::Save(*this, "number", number); }
};

namespace save_store_test {

inline constexpr const char* kEmptyFile = "{\n\t\"data\": { }\n}\n";
inline constexpr int kSceneIndex = 1;

struct StoreScene {
    engine::testing::SceneHarness h;
    SaveFolder folder{h.saveFolder()};

    StoreScene() {
        h.engine().sceneManager().Register(kSceneIndex, "Main", [this](engine::Scene& s) { BuildScene(s); });
    }
    void BuildScene(engine::Scene& scene) {
        scene.CreateGameObject("Probe").AddComponent<StoreProbe>();
        auto& hidden = scene.CreateGameObject("HiddenProbe");
        hidden.AddComponent<StoreProbe>();
        hidden.SetActive(false);
        scene.CreateGameObject("Vostrel").AddComponent<Vostrel>();
    }
    void LoadScene() { ASSERT_TRUE(h.engine().sceneManager().LoadSceneImmediately(kSceneIndex)); }
    // The game over: the main scene again, with its duplicate store (which loads at the end
    // of the frame).
    void ReloadScene() {
        ASSERT_TRUE(h.engine().sceneManager().ReloadActiveScene());
        h.Step(1);
    }
    StoreProbe& probe() { return *h.scene().FindObjectsOfType<StoreProbe>().front(); }
    StoreProbe& hiddenProbe() { return *h.scene().FindObjectsOfType<StoreProbe>(true).back(); }
};

struct SaveStore : ::testing::Test, StoreScene {};

}  // namespace save_store_test
