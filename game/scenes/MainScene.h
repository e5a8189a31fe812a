#pragma once
// The main scene, built in code: managers, the player, the camera, the arena and every
// panel of the run with its controls. Controls are named after what they do
// (PlayButton, StartButton, PauseButton, ...) so scripts and tests can click them.
#include "engine/core/Scene.h"

struct MainSceneContext;

class MainScene {
public:
    static constexpr int kBuildIndex = 1;
    static constexpr const char* kName = "Main";

    static void Build(engine::Scene& scene);

private:
    static void BuildWorld(MainSceneContext& c);
    static void BuildManagers(MainSceneContext& c);
    static void BuildCanvas(MainSceneContext& c);
    static void BuildMenuPanel(MainSceneContext& c);
    static void BuildWeaponSelectionPanel(MainSceneContext& c);
    static void BuildGamePanel(MainSceneContext& c);
    static void BuildEndPanels(MainSceneContext& c);
    static void BuildBetweenWavePanels(MainSceneContext& c);
    static void BuildOverlays(MainSceneContext& c);
};
