/*
 * Ties the option sliders, switches and step buttons to PlayerOptions, which holds the state; the
 * panel keeps no copy of a value. A control's handler writes to the store, the store's onChanged
 * event calls ShowAll, and ShowAll redraws from the store. Sliders are redrawn without notifying,
 * so a redraw does not come back as a new write. The control references have to be filled before
 * Awake runs, since empty ones are skipped there and not wired later.
 */
#include "game/menu/OptionsPanel.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/SettingsManager.h"
#include "game/persistence/PlayerOptions.h"

namespace {

constexpr float kPercent = 100.f;
// A scale this close to a step counts as on it (stored numbers are floats).
constexpr float kOnStep = 0.001f;

void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (!button) return;
    // Clearing first keeps a second wiring from adding a second handler: two toggles on one press
    // would cancel out.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handler));
}

void OnSlide(const engine::Ref<engine::Slider>& slider, void (*store)(float)) {
    if (!slider) return;
    slider->onValueChanged.RemoveAllListeners();
    slider->onValueChanged.AddListener([store](float percent) { store(percent / kPercent); });
}

void ShowVolume(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Text>& text,
                float volume) {
    if (slider) slider->SetValueWithoutNotify(volume * kPercent);
    if (text) text->text = OptionsPanel::Percent(volume);
}

}  // namespace

std::string OptionsPanel::Percent(float fraction) {
    // The rounding picks the number, not the cast: 0.756 gives 75.6 and reads "76 %".
    return std::to_string(static_cast<int>(std::lround(fraction * kPercent))) + " %";
}

float OptionsPanel::StepFrom(float scale, int direction) {
    // From 1.1 (4.4 steps), up gives floor 4 + 1 = 5, so 1.25, and down gives ceil 5 - 1 = 4, so
    // 1.0. The tolerance matters for a stored 0.99999 (3.99996 steps): without it, up would floor
    // to 3 and land on 1.0, no visible move. The result is not clamped; ShowInterfaceScale turns
    // off the button at either limit.
    const float steps = scale / kInterfaceScaleStep;
    const float from = direction > 0 ? std::floor(steps + kOnStep) : std::ceil(steps - kOnStep);
    return (from + static_cast<float>(direction)) * kInterfaceScaleStep;
}

void OptionsPanel::Awake() {
    Wire();
    optionsConnection_ = PlayerOptions::onChanged.Connect([this] { ShowAll(); });
    ShowAll();
}

void OptionsPanel::Wire() {
    OnSlide(musicVolumeSlider, &PlayerOptions::SetMusicVolume);
    OnSlide(effectsVolumeSlider, &PlayerOptions::SetEffectsVolume);
    OnClick(screenShakeButton, [] { PlayerOptions::SetScreenShake(!PlayerOptions::ScreenShake()); });
    OnClick(damageNumbersButton, [] { PlayerOptions::SetDamageNumbers(!PlayerOptions::DamageNumbers()); });
    OnClick(reducedFlashingButton,
            [] { PlayerOptions::SetReducedFlashing(!PlayerOptions::ReducedFlashing()); });
    OnClick(smallerInterfaceButton, [] { StepInterfaceScale(-1); });
    OnClick(largerInterfaceButton, [] { StepInterfaceScale(1); });
}

void OptionsPanel::ShowAll() {
    ShowVolumes();
    SettingsManager::ShowSwitch(screenShakeButton, PlayerOptions::ScreenShake(), onColor, offColor);
    SettingsManager::ShowSwitch(damageNumbersButton, PlayerOptions::DamageNumbers(), onColor, offColor);
    SettingsManager::ShowSwitch(reducedFlashingButton, PlayerOptions::ReducedFlashing(), onColor, offColor);
    ShowInterfaceScale();
}

void OptionsPanel::ShowVolumes() {
    ShowVolume(musicVolumeSlider, musicVolumeText, PlayerOptions::MusicVolume());
    ShowVolume(effectsVolumeSlider, effectsVolumeText, PlayerOptions::EffectsVolume());
}

void OptionsPanel::ShowInterfaceScale() {
    const float scale = PlayerOptions::InterfaceScale();
    if (interfaceScaleText) interfaceScaleText->text = Percent(scale);
    if (smallerInterfaceButton)
        smallerInterfaceButton->interactable = scale > PlayerOptions::kMinInterfaceScale;
    if (largerInterfaceButton)
        largerInterfaceButton->interactable = scale < PlayerOptions::kMaxInterfaceScale;
}

void OptionsPanel::StepInterfaceScale(int direction) {
    PlayerOptions::SetInterfaceScale(StepFrom(PlayerOptions::InterfaceScale(), direction));
}
