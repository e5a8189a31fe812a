#pragma once
// The main scene, built in code: managers, the player, the camera, the arena and every
// panel of the run with its controls. Controls are named after what they do
// (PlayButton, StartButton, PauseButton, ...) so scripts and tests can click them.
#include "engine/core/Scene.h"

class GameManager;
class UIManager;

class MainScene {
public:
    static constexpr int kBuildIndex = 1;
    static constexpr const char* kName = "Main";

    static void Build(engine::Scene& scene);

private:
    struct Context;
    static void BuildWorld(Context& c);
    static void BuildManagers(Context& c);
    static void BuildCanvas(Context& c);
    static void BuildMenuPanel(Context& c);
    static void BuildWeaponSelectionPanel(Context& c);
    static void BuildGamePanel(Context& c);
    static void BuildEndPanels(Context& c);
    static void BuildBetweenWavePanels(Context& c);
    static void BuildOverlays(Context& c);
};
