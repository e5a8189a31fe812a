#pragma once
// The real main scene in a test harness, started as the game starts it after the splash, and
// a run begun the way a player begins one. Shared by every test that plays the real scene.
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/MainScene.h"

namespace MainSceneStart {

// Registers the main scene and loads it on a screen of the given size; false when it did
// not load.
inline bool Load(engine::testing::SceneHarness& h, int width = 1280, int height = 720) {
    engine::Canvas::SetScreenSize(width, height);
    h.engine().sceneManager().Register(MainScene::kBuildIndex, MainScene::kName, MainScene::Build);
    return h.engine().sceneManager().LoadSceneImmediately(MainScene::kBuildIndex);
}

// From the menu into the first wave with the first starting weapon: Play, the first card,
// Start. False (after the first button that was missing) when the screens were not there.
inline bool BeginRun(engine::testing::UiDriver& driver) {
    return driver.ClickButton("PlayButton") && driver.ClickButton("WeaponCard1") &&
           driver.ClickButton("StartButton");
}

}  // namespace MainSceneStart
