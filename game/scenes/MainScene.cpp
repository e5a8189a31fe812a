#include "game/scenes/MainScene.h"

#include "engine/core/IfAlive.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/arena/ArenaBuilder.h"
#include "game/arena/Constants.h"
#include "game/arena/PhysicsLayers.h"
#include "game/characters/CharactersBuilder.h"
#include "game/content/ContentLibrary.h"
#include "game/drops/DropsBuilder.h"
#include "game/feedback/FeedbackBuilder.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameVersion.h"
#include "game/flow/UIManager.h"
#include "game/levelup/WaveTransitionBuilder.h"
#include "game/menu/MenuBuilder.h"
#include "game/menu/SettingsBuilder.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuilder.h"
#include "game/player/PlayerLevel.h"
#include "game/runs/RunsBuilder.h"
#include "game/scenes/ServicesBuilder.h"
#include "game/shop/ShopBuilder.h"
#include "game/stats/ColorHolder.h"
#include "game/waves/RunSummary.h"
#include "game/waves/StageWaves.h"
#include "game/waves/WaveManager.h"
#include "game/waves/WaveManagerUI.h"
#include "game/weapons/WeaponsBuilder.h"
#include "game/widgets/InterfaceScaler.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/ScreenFit.h"
#include "game/widgets/StatContainerManager.h"
#include "game/widgets/StatContainerPrefab.h"
#include "game/widgets/UiFactory.h"
#include "game/widgets/UiTheme.h"

using engine::Vector2;

namespace {
// Where the buttons of a panel sit: a column below the title.
constexpr Vector2 kButtonSize{560.f, 130.f};
constexpr Vector2 kEndMenuPosition{UiTheme::endButtonsX, UiTheme::endButtonsY};
// The wave's plate at the top of the game screen lets a spawn marker under it show through.
constexpr engine::Color kWavePlate = engine::Color(0.1f, 0.05f, 0.12f, 0.55f);
// The HUD grows with the interface scale until the bars at the top left would meet the wave
// bar at the top centre; below this many canvas units it shrinks to fit instead.
constexpr Vector2 kHudMinimumSize{1320.f, 720.f};
}  // namespace

void MainScene::Build(engine::Scene& scene) {
    PhysicsLayers::Setup();
    MainSceneContext c{scene, UiFactory(scene)};
    // The services first: every part below may count on the save store and the wallet.
    ServicesBuilder::Build(c);
    BuildWorld(c);
    BuildManagers(c);
    BuildCanvas(c);
    // Each subsystem adds its objects and widgets below, one builder call a line. The
    // player exists already (BuildManagers makes it), so builders may add to it.
    PlayerBuilder::Build(c);
    ArenaBuilder::Build(c);
    DropsBuilder::Build(c);
    WaveTransitionBuilder::Build(c);
    WeaponsBuilder::Build(c);
    CharactersBuilder::Build(c);
    // The menu's widgets and the credits panel, which the settings panel opens: before it.
    MenuBuilder::Build(c);
    SettingsBuilder::Build(c);
    ShopBuilder::Build(c);
    // Damage numbers, screen shake, vibration and sorting: over the objects made above.
    FeedbackBuilder::Build(c);
    // The run's figures on the end screens, Retry, and the best runs on the menu.
    RunsBuilder::Build(c);
}

void MainScene::BuildWorld(MainSceneContext& c) {
    auto& cameraObject = c.scene.CreateGameObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition(engine::Vector3(0.f, 0.f, -10.f));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 7.f;
    camera.backgroundColor = engine::Color::FromBytes(43, 24, 52);

    // The floor: tiles over the whole arena, one tile of 4 x 4 world units each.
    auto& arena = c.scene.CreateGameObject("Arena");
    constexpr float kTile = 4.f;
    const Vector2 half = Constants::arenaSize / 2.f;
    for (float x = -half.x + kTile / 2.f; x < half.x; x += kTile) {
        for (float y = -half.y + kTile / 2.f; y < half.y + kTile / 2.f; y += kTile) {
            auto& tile = c.scene.CreateGameObject("Floor Tile", &arena.transform());
            tile.transform().SetLocalPosition(engine::Vector3(x, y, 0.f));
            auto& sprite = tile.AddComponent<engine::SpriteRenderer>();
            sprite.sprite = "Arena/Floor Tile";
            sprite.size = {kTile * 1.01f, kTile * 1.01f};  // a hair of overlap hides the seams
            sprite.sortingLayerName = "Background";
        }
    }
}

void MainScene::BuildManagers(MainSceneContext& c) {
    auto& eventSystem = c.scene.CreateGameObject("EventSystem");
    eventSystem.AddComponent<engine::EventSystem>();
    UiFactory::AddNavigator(eventSystem);
    c.game = &c.scene.CreateGameObject("GameManager").AddComponent<GameManager>();
    // Every card and panel takes its level and rarity colours from the one live palette.
    c.scene.CreateGameObject("ColorHolder").AddComponent<ColorHolder>().palette =
        &ContentLibrary::Current().Palette();
    // Every list of stats (weapon cards, chest cards) is filled with the one row template.
    c.scene.CreateGameObject("StatContainerManager").AddComponent<StatContainerManager>().statContainer =
        StatContainerPrefab::Make();

    c.player = &PlayerBuilder::BuildPlayer(c);

    auto& waveObject = c.scene.CreateGameObject("WaveManager");
    waveObject.AddComponent<WaveManagerUI>();
    c.waves = &waveObject.AddComponent<WaveManager>();
    c.waves->player = *c.player;
    const StageData& stage = ContentLibrary::Current().Stage();
    c.waves->waveDuration = stage.waveDuration;
    c.waves->waves = StageWaves::Build(stage);
}

void MainScene::BuildCanvas(MainSceneContext& c) {
    auto& canvasObject = c.scene.CreateGameObjectWith<engine::RectTransform>("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<InterfaceScaler>();
    c.canvas = canvasObject.GetComponent<engine::RectTransform>();
    c.uiManager = &c.scene.CreateGameObject("UIManager").AddComponent<UIManager>();
    BuildMenuPanel(c);
    BuildWeaponSelectionPanel(c);
    BuildGamePanel(c);
    BuildEndPanels(c);
    BuildBetweenWavePanels(c);
    BuildOverlays(c);
}

void MainScene::BuildMenuPanel(MainSceneContext& c) {
    auto& panel = c.ui.Panel("MenuPanel", *c.canvas, "", true);
    c.menuPanel = &panel;
    c.uiManager->menuPanel = panel.gameObject();
    c.ui.Picture(c.ui.Rect("Logo", panel, {0.5f, 1.f}, {0.f, -70.f}, {1100.f, 520.f}), "UI/Logo");
    c.ui.MakeButton("PlayButton", panel, UiTheme::centre, {0.f, -130.f}, kButtonSize, "Play",
                    UiTheme::primary, engine::IfAlive(c.game, &GameManager::StartWeaponSelection));
    c.ui.MakeButton("CharactersButton", panel, UiTheme::centre, {-300.f, -300.f}, {540.f, 110.f},
                    "Characters", UiTheme::secondary,
                    engine::IfAlive(c.uiManager, &UIManager::ShowCharacterSelection));
    c.ui.MakeButton("SettingsButton", panel, UiTheme::centre, {300.f, -300.f}, {540.f, 110.f}, "Settings",
                    UiTheme::muted, engine::IfAlive(c.uiManager, &UIManager::ShowSettings));
    c.ui.Label(c.ui.Rect("VersionText", panel, {1.f, 0.f}, {-24.f, 16.f}, {400.f, 50.f}),
               GameVersion::Label(), 30.f, engine::TextAnchor::LowerRight, UiTheme::text);
}

void MainScene::BuildWeaponSelectionPanel(MainSceneContext& c) {
    auto& panel = c.ui.Panel("WeaponSelectionPanel", *c.canvas, "Choose Your Weapon");
    c.weaponSelectionPanel = &panel;
    c.uiManager->weaponSelectionPanel = panel.gameObject();
    // The cards and the Start button that waits for a card are the weapons' (WeaponsBuilder).
}

void MainScene::BuildGamePanel(MainSceneContext& c) {
    auto& panel = c.ui.Panel("GamePanel", *c.canvas, "", false);
    panel.gameObject().GetComponent<ScreenFit>()->minimumSize = kHudMinimumSize;
    c.gamePanel = &panel;
    c.uiManager->gamePanel = panel.gameObject();
    // A compact strip along the top: the bars in the corner, the wave and its timer in a
    // small plate in the middle, so as little of the arena as can be hides under them.
    engine::Button& pause =
        c.ui.IconButton("PauseButton", panel, {1.f, 1.f}, {-24.f, -24.f}, 96.f, "Icons/Pause",
                        engine::IfAlive(c.game, &GameManager::PauseButtonCallback));
    // Keys and the controller's Start pause a wave; a focus frame here would only sit in the
    // corner while the arrows steer the hero.
    UiFactory::Focus(pause).SetEnabled(false);

    auto& waveBar = c.ui.Rect("WaveBar", panel, {0.5f, 1.f}, {0.f, -16.f}, {360.f, 118.f});
    c.ui.Background(waveBar, kWavePlate, UiTheme::cardRadius);
    auto& waveText = c.ui.Label(c.ui.Rect("WaveText", waveBar, {0.5f, 1.f}, {0.f, -6.f}, {340.f, 50.f}), "",
                                40.f, engine::TextAnchor::MiddleCenter, UiTheme::text);
    waveText.bold = true;
    auto& timerText = c.ui.Label(c.ui.Rect("TimerText", waveBar, {0.5f, 0.f}, {0.f, 6.f}, {340.f, 62.f}), "",
                                 56.f, engine::TextAnchor::MiddleCenter, UiTheme::title);
    timerText.bold = true;
    auto& xpBar = c.ui.Bar("XpBar", panel, {0.f, 1.f}, {24.f, -24.f}, {420.f, 42.f}, UiTheme::positive);
    auto& levelText = c.ui.Label(c.ui.Fill("LevelText", xpBar.transform()), "", 30.f,
                                 engine::TextAnchor::MiddleCenter, UiTheme::text);
    levelText.bold = true;
    auto* level = c.player->GetComponent<PlayerLevel>();
    level->xpBar = xpBar;
    level->levelText = levelText;

    auto* waveUi = c.waves->GetComponent<WaveManagerUI>();
    waveUi->waveText = waveText;
    waveUi->timerText = timerText;
}

void MainScene::BuildEndPanels(MainSceneContext& c) {
    auto& gameover = c.ui.Panel("GameoverPanel", *c.canvas, "Game Over");
    c.gameoverPanel = &gameover;
    c.uiManager->gameoverPanel = gameover.gameObject();
    // Main Menu at the bottom on the right; Retry (RunsBuilder) beside it on the left, and the
    // run's figures (RunsBuilder) between the title and the buttons.
    c.ui.MakeButton("GameOverMenuButton", gameover, UiTheme::bottom, kEndMenuPosition, UiTheme::endButtonSize,
                    "Main Menu", UiTheme::primary, engine::IfAlive(c.game, &GameManager::ManageGameover));

    auto& complete = c.ui.Panel("StageCompletePanel", *c.canvas, "Stage Complete!");
    c.stageCompletePanel = &complete;
    c.uiManager->stageCompletePanel = complete.gameObject();
    c.ui.MakeButton("StageCompleteMenuButton", complete, UiTheme::bottom, kEndMenuPosition,
                    UiTheme::endButtonSize, "Main Menu", UiTheme::positive,
                    engine::IfAlive(c.game, &GameManager::ManageGameover));

    // How far the run got, under each title.
    auto& summary = c.scene.CreateGameObject("RunSummary").AddComponent<RunSummary>();
    summary.waveManager = *c.waves;
    summary.gameoverText =
        c.ui.Label(c.ui.Rect("SummaryText", gameover, {0.5f, 1.f}, {0.f, -190.f}, {1400.f, 90.f}), "", 56.f,
                   engine::TextAnchor::MiddleCenter, UiTheme::text);
    summary.stageCompleteText =
        c.ui.Label(c.ui.Rect("SummaryText", complete, {0.5f, 1.f}, {0.f, -190.f}, {1400.f, 90.f}), "", 56.f,
                   engine::TextAnchor::MiddleCenter, UiTheme::text);
}

void MainScene::BuildBetweenWavePanels(MainSceneContext& c) {
    auto& transition = c.ui.Panel("WaveTransitionPanel", *c.canvas, "Level Up!");
    c.waveTransitionPanel = &transition;
    c.uiManager->waveTransitionPanel = transition.gameObject();

    // The heading, the offers, the side panels and Next Wave are the shop's (ShopBuilder).
    auto& shop = c.ui.Panel("ShopPanel", *c.canvas, "");
    c.shopPanel = &shop;
    c.uiManager->shopPanel = shop.gameObject();
}

void MainScene::BuildOverlays(MainSceneContext& c) {
    UIManager* panels = c.uiManager;
    engine::GameObject* root = nullptr;

    // Resume on top, Retry (RunsBuilder) in the middle, the way to the menu at the bottom.
    auto& pause = c.ui.Dialog("PausePanel", *c.canvas, "Paused", {760.f, 630.f}, root);
    panels->pausePanel = *root;
    // The pause screen also shows the stats and the inventory beside its card (PlayerBuilder,
    // ShopPanelsBuilder): the whole screen is laid out for the reference size.
    root->GetComponent<ScreenFit>()->minimumSize = {engine::Canvas::kReferenceWidth,
                                                    engine::Canvas::kReferenceHeight};
    c.pauseCard = &pause;
    engine::Button& resume = c.ui.MakeButton(
        "ResumeButton", pause, UiTheme::centre, {0.f, UiTheme::pauseRetryY + 135.f}, UiTheme::pauseButtonSize,
        "Resume", UiTheme::primary, engine::IfAlive(c.game, &GameManager::ResumeButtonCallback));
    UiFactory::Focus(resume).isBack = true;
    c.ui.MakeButton("RestartButton", pause, UiTheme::centre, {0.f, UiTheme::pauseRetryY - 135.f},
                    UiTheme::pauseButtonSize, "Quit to Menu", UiTheme::muted,
                    engine::IfAlive(panels, &UIManager::ShowRestartConfirmationPanel));

    // Leaving a run ends it: the reload lands in the menu, so the question says so.
    auto& confirm =
        c.ui.Dialog("RestartConfirmationPanel", *c.canvas, "Quit to the menu?", {1200.f, 480.f}, root);
    panels->restartConfirmationPanel = *root;
    c.restartConfirmationCard = &confirm;
    c.ui.MakeButton("ConfirmRestartButton", confirm, UiTheme::centre, {-280.f, -60.f}, {500.f, 130.f},
                    "Quit to Menu", UiTheme::primary,
                    engine::IfAlive(c.game, &GameManager::RestartFromPause));
    engine::Button& cancel = c.ui.MakeButton(
        "CancelRestartButton", confirm, UiTheme::centre, {280.f, -60.f}, {500.f, 130.f}, "Keep Playing",
        UiTheme::muted, engine::IfAlive(panels, &UIManager::HideRestartConfirmationPanel));
    UiFactory::Focus(cancel).isBack = true;
}
