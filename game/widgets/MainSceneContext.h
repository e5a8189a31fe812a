#pragma once
// What the main scene's builders share while the scene is made: the scene, the UI factory,
// the managers, the player and every panel. Each subsystem's builder adds its objects and
// widgets through it (see MainScene::Build).
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/widgets/UiFactory.h"

class GameManager;
class UIManager;
class WaveManager;
class Player;
class SettingsManager;

struct MainSceneContext {
    engine::Scene& scene;
    UiFactory ui;

    GameManager* game = nullptr;
    UIManager* uiManager = nullptr;
    WaveManager* waves = nullptr;
    Player* player = nullptr;
    SettingsManager* settings = nullptr;

    engine::RectTransform* canvas = nullptr;
    // The seven state panels (full screen).
    engine::RectTransform* menuPanel = nullptr;
    engine::RectTransform* weaponSelectionPanel = nullptr;
    engine::RectTransform* gamePanel = nullptr;
    engine::RectTransform* gameoverPanel = nullptr;
    engine::RectTransform* stageCompletePanel = nullptr;
    engine::RectTransform* waveTransitionPanel = nullptr;
    engine::RectTransform* shopPanel = nullptr;
    // The cards of the four overlays, where their controls go.
    engine::RectTransform* pauseCard = nullptr;
    engine::RectTransform* restartConfirmationCard = nullptr;
    engine::RectTransform* characterSelectionCard = nullptr;
    engine::RectTransform* settingsCard = nullptr;
    // The credits overlay (its root object, hidden): SetActive(true) opens it over the others.
    engine::GameObject* creditsPanel = nullptr;
};
