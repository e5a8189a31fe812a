/*
 * Lays out the settings card and hands its controls to the two components that run them. Build
 * makes the card, sets the colours and adds an OptionsPanel beside the SettingsManager; then the
 * sound column, the display column and the link row are built in turn. Rows are placed by column
 * and row number through RowTitle and ControlAt, so a new row needs no coordinates of its own.
 * Most buttons are made without a handler, since the component that receives the reference wires
 * it. The context must already hold the canvas, the UI manager and the settings manager.
 */
#include "game/menu/SettingsBuilder.h"

#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/SliderInput.h"
#include "game/flow/UIManager.h"
#include "game/menu/OptionsPanel.h"
#include "game/menu/SettingsManager.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/ScreenFit.h"
#include "game/widgets/UiTheme.h"

using engine::Vector2;

namespace {

// Raised a little, so its bottom stays clear of the banner strip on a 1280 x 720 screen.
constexpr Vector2 kCardSize{1860.f, 900.f};
constexpr Vector2 kCardPosition{0.f, 50.f};
// Two columns and the gap take 1800 of the card's 1860, which leaves 30 on either side.
constexpr float kColumnWidth = 870.f;
constexpr float kColumnGap = 60.f;
// Rows hang from the card's top: each row's top edge, its height and the step to the next.
constexpr float kFirstRow = -170.f;
// Rows are 90 high and 108 apart, so 18 separates them. The fifth row spans -602 to -692 and the
// links' top is at -750 (900 - 40 - 110), so a sixth row would run into them.
constexpr float kRowStep = -108.f;
constexpr float kRowHeight = 90.f;
constexpr Vector2 kTitleSize{520.f, kRowHeight};
constexpr float kTitleFontSize = 46.f;  // one size for every row, so the names line up
constexpr float kControlWidth = 340.f;
constexpr Vector2 kSwitchSize{300.f, kRowHeight};
// Bar and read-out share the control width of 340: 196 + 110 leaves 34, of which half the knob
// takes 30 when it stands at 100 %.
constexpr Vector2 kSliderSize{196.f, 40.f};
constexpr float kKnobSize = 60.f;
constexpr Vector2 kReadOutSize{110.f, kRowHeight};
constexpr Vector2 kStepSize{90.f, kRowHeight};
constexpr Vector2 kLinkSize{380.f, 110.f};
constexpr float kLinkGap = 40.f;
constexpr float kLinkRowBottom = 40.f;  // above the card's bottom edge

// Measured from the card's centre line: column 0 runs from -900 to -30, column 1 from 30 to 900.
float ColumnLeft(int column) { return column == 0 ? -kColumnWidth - kColumnGap / 2.f : kColumnGap / 2.f; }

}  // namespace

void SettingsBuilder::Build(MainSceneContext& c) {
    engine::GameObject* root = nullptr;
    auto& card = c.ui.Dialog("SettingsPanel", *c.canvas, "Settings", kCardSize, root);
    card.SetAnchoredPosition(kCardPosition);
    // Dialog has to give the card a ScreenFit, as the result is used without a test.
    card.gameObject().GetComponent<ScreenFit>()->bottomClearance = UiTheme::bannerClearance;
    c.uiManager->settingsPanel = *root;
    c.settingsCard = &card;

    SettingsManager& settings = *c.settings;
    // Set before the rows are built: Switch paints its new button with settings.onColor, and the
    // options switches take over the same pair of colours.
    settings.onColor = UiTheme::positive;
    settings.offColor = UiTheme::muted;
    auto& options = settings.gameObject().AddComponent<OptionsPanel>();
    options.onColor = settings.onColor;
    options.offColor = settings.offColor;
    BuildSound(c, card, options);
    BuildDisplay(c, card, options);
    BuildLinks(c, card);
}

void SettingsBuilder::BuildSound(MainSceneContext& c, engine::RectTransform& card, OptionsPanel& options) {
    SettingsManager& settings = *c.settings;
    settings.sfxButton = Switch(c, card, "SfxButton", "Sound Effects", 0, 0);
    settings.musicButton = Switch(c, card, "MusicButton", "Music", 0, 1);
    VolumeSlider(c, card, "MusicVolumeSlider", "Music Volume", 2, options.musicVolumeSlider,
                 options.musicVolumeText);
    VolumeSlider(c, card, "EffectsVolumeSlider", "Effects Volume", 3, options.effectsVolumeSlider,
                 options.effectsVolumeText);
    // Vibration shows its authored ON until it is first pressed.
    engine::Button& vibration = Switch(c, card, "VibrationButton", "Vibration", 0, 4);
    // SettingsManager::Awake wires the sound-effects and music switches but not this one, so its
    // listener is added here.
    vibration.onClick.AddAuthoredListener(engine::IfAlive(c.settings, &SettingsManager::vibrate));
    settings.VibrationBtn = vibration;
}

void SettingsBuilder::BuildDisplay(MainSceneContext& c, engine::RectTransform& card, OptionsPanel& options) {
    options.screenShakeButton = Switch(c, card, "ScreenShakeButton", "Screen Shake", 1, 0);
    options.damageNumbersButton = Switch(c, card, "DamageNumbersButton", "Damage Numbers", 1, 1);
    options.reducedFlashingButton = Switch(c, card, "ReducedFlashingButton", "Reduced Flashing", 1, 2);

    RowTitle(c, card, "InterfaceSize", "Interface Size", 1, 3);
    const Vector2 at = ControlAt(1, 3);
    // The buttons go to the two ends of the control, (340 - 90) / 2 = 125 either side of its
    // middle. That leaves 160 between them for a read-out 140 wide.
    const float stepOffset = (kControlWidth - kStepSize.x) / 2.f;
    options.smallerInterfaceButton =
        c.ui.MakeButton("SmallerInterfaceButton", card, UiTheme::top, {at.x - stepOffset, at.y}, kStepSize,
                        "-", UiTheme::secondary, nullptr);
    options.largerInterfaceButton =
        c.ui.MakeButton("LargerInterfaceButton", card, UiTheme::top, {at.x + stepOffset, at.y}, kStepSize,
                        "+", UiTheme::secondary, nullptr);
    auto& readOut = c.ui.Rect("InterfaceSizeText", card, UiTheme::top, at, kReadOutSize + Vector2(30.f, 0.f));
    options.interfaceScaleText = c.ui.BoldLabel(readOut, 44.f, 28.f, UiTheme::text);
}

void SettingsBuilder::RowTitle(MainSceneContext& c, engine::RectTransform& card, const char* name,
                               const char* title, int column, int row) {
    // The label is placed by the middle of its top edge, hence half the width: column 0 gives -900
    // + 260 = -640.
    const Vector2 at{ColumnLeft(column) + kTitleSize.x / 2.f, kFirstRow + row * kRowStep};
    auto& label = c.ui.Rect(std::string(name) + "Title", card, UiTheme::top, at, kTitleSize);
    engine::Text& text =
        c.ui.Label(label, title, kTitleFontSize, engine::TextAnchor::MiddleLeft, UiTheme::text);
    text.bold = true;
    text.wrap = false;
}

Vector2 SettingsBuilder::ControlAt(int column, int row) {
    // Controls end flush with the column's right edge: column 0 gives -900 + 870 - 170 = -200,
    // column 1 gives 730.
    return {ColumnLeft(column) + kColumnWidth - kControlWidth / 2.f, kFirstRow + row * kRowStep};
}

engine::Button& SettingsBuilder::Switch(MainSceneContext& c, engine::RectTransform& card, const char* name,
                                        const char* title, int column, int row) {
    RowTitle(c, card, name, title, column, row);
    // No handler is passed: SettingsManager::Awake or OptionsPanel::Wire adds it through the
    // stored reference, the vibration switch apart. Label and colour say ON until ShowSwitch draws
    // the real state.
    return c.ui.MakeButton(name, card, UiTheme::top, ControlAt(column, row), kSwitchSize,
                           SettingsManager::onLabel, c.settings->onColor, nullptr);
}

void SettingsBuilder::VolumeSlider(MainSceneContext& c, engine::RectTransform& card, const char* name,
                                   const char* title, int row, engine::Ref<engine::Slider>& slider,
                                   engine::Ref<engine::Text>& readOut) {
    RowTitle(c, card, name, title, 0, row);
    const Vector2 at = ControlAt(0, row);
    const float left = at.x - kControlWidth / 2.f;
    // Centred in the height of the row.
    const float middle = at.y - (kRowHeight - kSliderSize.y) / 2.f;
    engine::Slider& bar = c.ui.Bar(name, card, UiTheme::top, {left + kSliderSize.x / 2.f, middle},
                                   kSliderSize, UiTheme::secondary);
    // OptionsPanel multiplies the stored fraction by 100 for this bar and divides by 100 on the
    // way back, so the two must change together.
    bar.maxValue = 100.f;
    bar.wholeNumbers = true;
    // The whole track catches the pointer; the knob rides on the end of the fill.
    bar.gameObject().GetComponent<engine::Image>()->raycastTarget = true;
    bar.gameObject().AddComponent<engine::SliderInput>();
    bar.gameObject().AddComponent<engine::Focusable>();  // arrows step the volume
    auto& knob = c.ui.Rect("Knob", *bar.fillRect, {1.f, 0.5f}, {0.f, 0.f}, {kKnobSize, kKnobSize});
    knob.SetPivot({0.5f, 0.5f});
    // The knob lets the pointer through, so a press on it still reaches the track.
    c.ui.Background(knob, UiTheme::text, kKnobSize / 2.f).raycastTarget = false;
    slider = bar;
    auto& text = c.ui.Rect(std::string(name) + "Text", card, UiTheme::top,
                           {at.x + kControlWidth / 2.f - kReadOutSize.x / 2.f, at.y}, kReadOutSize);
    readOut = c.ui.BoldLabel(text, 44.f, 28.f, UiTheme::text, engine::TextAnchor::MiddleRight);
}

void SettingsBuilder::BuildLinks(MainSceneContext& c, engine::RectTransform& card) {
    SettingsManager& settings = *c.settings;
    const float step = kLinkSize.x + kLinkGap;
    // Slots 0 to 3 sit evenly about the middle, 420 apart: -630, -210, 210 and 630.
    const auto x = [step](int slot) { return (static_cast<float>(slot) - 1.5f) * step; };
    const Vector2 bottom{0.5f, 0.f};
    // Despite the field's name this is the web-site button; its callback opens
    // ExternalLinks::WebsiteUrl.
    settings.privacyPolicyButton = c.ui.MakeButton("WebsiteButton", card, bottom, {x(0), kLinkRowBottom},
                                                   kLinkSize, "Web Site", UiTheme::secondary, nullptr);
    settings.askButton = c.ui.MakeButton("HelpMailButton", card, bottom, {x(1), kLinkRowBottom}, kLinkSize,
                                         "Help", UiTheme::secondary, nullptr);
    engine::Button& credits = c.ui.MakeButton("CreditsButton", card, bottom, {x(2), kLinkRowBottom},
                                              kLinkSize, "Credits", UiTheme::secondary, nullptr);
    engine::Button& back =
        c.ui.MakeButton("CloseSettingsButton", card, bottom, {x(3), kLinkRowBottom}, kLinkSize, "Back",
                        UiTheme::muted, engine::IfAlive(c.uiManager, &UIManager::HideSettings));
    UiFactory::Focus(back).isBack = true;
    settings.creditsButton = credits;
    if (!c.creditsPanel) return;  // a scene without the credits keeps a button that does nothing
    engine::Ref<engine::GameObject> panel(*c.creditsPanel);
    settings.creditsPanel = panel;
    // The panel's OverlayOnTop brings it in front of the settings when it is shown.
    credits.onClick.AddAuthoredListener([panel] {
        if (panel) panel->SetActive(true);
    });
}
