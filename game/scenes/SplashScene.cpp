/*
 * Builds the start-up scene in code: a camera, the event system, a scaled canvas, one manager and
 * two panels that share the canvas. Build makes the manager first, because both panel methods
 * store references in it and the consent buttons call it. Both panels are left inactive, so which
 * one is shown is settled at run time and not here.
 */
#include "game/scenes/SplashScene.h"

#include "engine/core/IfAlive.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/SplashSceneManager.h"
#include "game/widgets/InterfaceScaler.h"
#include "game/widgets/UiFactory.h"
#include "game/widgets/UiTheme.h"

using engine::Vector2;

namespace {

// Anchors are fractions of the parent and the positions beside them are offsets from there, so
// {0.5, 0.5} with {0, -200} lies 200 units below the middle.
constexpr Vector2 kSplashCentre{0.5f, 0.5f};

// Shown one after the other while the game loads, half a second each.
const char* const kLoadingTexts[] = {
    "Unwrapping the candy...",   "Polishing the lollipops...", "Waking the gummy bears...",
    "Stirring the caramel...",   "Counting the sprinkles...",  "Sharpening the candy canes...",
    "Chilling the ice cream...", "Almost sweet enough...",
};

}  // namespace

void SplashScene::Build(engine::Scene& scene) {
    auto& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.backgroundColor = engine::Color::FromBytes(43, 24, 52);
    auto& eventSystem = scene.CreateGameObject("EventSystem");
    eventSystem.AddComponent<engine::EventSystem>();
    UiFactory::AddNavigator(eventSystem);

    // Made with a RectTransform from the start, since the panels below need one as their parent.
    auto& canvasObject = scene.CreateGameObjectWith<engine::RectTransform>("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<InterfaceScaler>();
    auto& canvas = *canvasObject.GetComponent<engine::RectTransform>();

    // The manager gets an object of its own, so hiding either panel does not switch it off as
    // well.
    auto& manager = scene.CreateGameObject("SplashSceneManager").AddComponent<SplashSceneManager>();
    // The range is taken from the array's own ends, so a text added to the array needs no change
    // here.
    manager.loadingTexts.assign(std::begin(kLoadingTexts), std::end(kLoadingTexts));
    UiFactory ui(scene);
    BuildLoadingPanel(ui, canvas, manager);
    BuildPrivacyPanel(ui, canvas, manager);
}

void SplashScene::BuildPrivacyPanel(UiFactory& ui, engine::RectTransform& canvas,
                                    SplashSceneManager& manager) {
    auto& panel = ui.Panel("PrivacyPanel", canvas, "Before You Play");
    manager.privacyPanel = panel.gameObject();
    ui.Picture(ui.Rect("Logo", panel, {0.5f, 1.f}, {0.f, -225.f}, {640.f, 280.f}), "UI/Logo");
    auto& text = ui.Label(ui.Rect("PrivacyText", panel, kSplashCentre, {0.f, -90.f}, {1400.f, 200.f}),
                          "Candy Horde keeps your progress and settings on this device and shows ads. "
                          "Please read our privacy policy and accept it to start playing.",
                          46.f, engine::TextAnchor::MiddleCenter, UiTheme::text);
    text.wrap = true;
    // The two buttons are 640 units apart and 560 wide, which leaves a gap of 80 between them.
    ui.MakeButton("PrivacyPolicyButton", panel, kSplashCentre, {-320.f, -300.f}, {560.f, 130.f},
                  "Privacy Policy", UiTheme::secondary,
                  engine::IfAlive(&manager, &SplashSceneManager::OnPrivacyButtonPressed));
    engine::Button& accept = ui.MakeButton(
        "AcceptPolicyButton", panel, kSplashCentre, {320.f, -300.f}, {560.f, 130.f}, "Accept",
        UiTheme::primary, engine::IfAlive(&manager, &SplashSceneManager::OnAcceptPolicyButtonPressed));
    UiFactory::Focus(accept).isDefault = true;
    // Hidden until the manager finds no consent on its first frame.
    panel.gameObject().SetActive(false);
}

void SplashScene::BuildLoadingPanel(UiFactory& ui, engine::RectTransform& canvas,
                                    SplashSceneManager& manager) {
    auto& panel = ui.Panel("LoadingPanel", canvas, "");
    manager.loadingPanel = panel.gameObject();
    ui.Picture(ui.Rect("Logo", panel, {0.5f, 1.f}, {0.f, -90.f}, {1100.f, 520.f}), "UI/Logo");

    auto& bar = ui.Rect("LoadingBar", panel, kSplashCentre, {0.f, -200.f}, {1100.f, 70.f});
    // The radius of 35 is half the bar's height of 70, which gives round ends. The fill is inset
    // by 8 on each side, so it is 54 high and takes 27.
    ui.Background(bar, UiTheme::bar, 35.f).raycastTarget = false;
    auto& fill = ui.Background(ui.Fill("Fill", bar, 8.f), UiTheme::primary, 27.f);
    fill.raycastTarget = false;
    // A filled image draws only the share given by fillAmount, from 0 to 1, so progress changes
    // that number and not the size of the rect.
    fill.type = engine::Image::Type::Filled;
    fill.fillAmount = 0.f;
    manager.loadingBarFillImage = fill;

    auto& text = ui.Label(ui.Rect("LoadingText", panel, kSplashCentre, {0.f, -310.f}, {1400.f, 90.f}), "",
                          54.f, engine::TextAnchor::MiddleCenter, UiTheme::title);
    text.bold = true;
    manager.loadingDisplayText = text;
    // Starts hidden like the privacy panel, so the two never cover each other on the first frame.
    panel.gameObject().SetActive(false);
}
