#include "game/menu/SettingsBuilder.h"

#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "game/flow/UIManager.h"
#include "game/menu/SettingsManager.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/UiTheme.h"

using engine::Vector2;

namespace {

constexpr Vector2 kCardSize{1300.f, 1000.f};
constexpr Vector2 kSwitchSize{300.f, 110.f};
constexpr Vector2 kLinkSize{370.f, 110.f};
constexpr float kFirstRow = -190.f;
constexpr float kRowStep = -140.f;

}  // namespace

void SettingsBuilder::Build(MainSceneContext& c) {
    engine::GameObject* root = nullptr;
    auto& card = c.ui.Dialog("SettingsPanel", *c.canvas, "Settings", kCardSize, root);
    c.uiManager->settingsPanel = *root;
    c.settingsCard = &card;

    SettingsManager& settings = *c.settings;
    settings.onColor = UiTheme::positive;
    settings.offColor = UiTheme::muted;
    settings.sfxButton = Switch(c, card, "SfxButton", "Sound Effects", kFirstRow);
    settings.musicButton = Switch(c, card, "MusicButton", "Music", kFirstRow + kRowStep);
    // Vibration shows its authored ON until it is first pressed.
    engine::Button& vibration = Switch(c, card, "VibrationButton", "Vibration", kFirstRow + 2.f * kRowStep);
    vibration.onClick.AddAuthoredListener(engine::IfAlive(c.settings, &SettingsManager::vibrate));
    settings.VibrationBtn = vibration;
    BuildLinks(c, card);

    // Back stands clear of the banner strip at the bottom centre of the screen.
    engine::Button& back =
        c.ui.MakeButton("CloseSettingsButton", card, {0.5f, 0.f}, {0.f, 100.f}, {560.f, 110.f}, "Back",
                        UiTheme::muted, engine::IfAlive(c.uiManager, &UIManager::HideSettings));
    UiFactory::Focus(back).isBack = true;
}

engine::Button& SettingsBuilder::Switch(MainSceneContext& c, engine::RectTransform& card, const char* name,
                                        const char* title, float y) {
    auto& label =
        c.ui.Rect(std::string(name) + "Title", card, UiTheme::top, {-230.f, y}, {640.f, kSwitchSize.y});
    c.ui.Label(label, title, 60.f, engine::TextAnchor::MiddleLeft, UiTheme::text).bold = true;
    return c.ui.MakeButton(name, card, UiTheme::top, {380.f, y}, kSwitchSize, SettingsManager::onLabel,
                           c.settings->onColor, nullptr);
}

void SettingsBuilder::BuildLinks(MainSceneContext& c, engine::RectTransform& card) {
    SettingsManager& settings = *c.settings;
    const float y = kFirstRow + 3.f * kRowStep - 30.f;
    const float step = kLinkSize.x + 30.f;
    settings.privacyPolicyButton = c.ui.MakeButton("WebsiteButton", card, UiTheme::top, {-step, y}, kLinkSize,
                                                   "Web Site", UiTheme::secondary, nullptr);
    settings.askButton = c.ui.MakeButton("HelpMailButton", card, UiTheme::top, {0.f, y}, kLinkSize, "Help",
                                         UiTheme::secondary, nullptr);
    engine::Button& credits = c.ui.MakeButton("CreditsButton", card, UiTheme::top, {step, y}, kLinkSize,
                                              "Credits", UiTheme::secondary, nullptr);
    settings.creditsButton = credits;
    if (!c.creditsPanel) return;  // a scene without the credits keeps a button that does nothing
    engine::Ref<engine::GameObject> panel(*c.creditsPanel);
    settings.creditsPanel = panel;
    // The panel's OverlayOnTop brings it in front of the settings when it is shown.
    credits.onClick.AddAuthoredListener([panel] {
        if (panel) panel->SetActive(true);
    });
}
