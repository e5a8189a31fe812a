#pragma once
// The settings overlay: a card in two columns. On the left the sound: the sound-effects and
// music switches, the music and effects volume sliders, the vibration switch; on the right
// what the player sees: the screen shake, damage numbers and reduced flashing switches and
// the interface size. Below them one row of the web-site, help and credits buttons and Back.
// The card fits a 1280 x 720 screen above the ad banner's strip at the bottom centre (and
// shrinks to stay so when the interface is scaled up). The sound switches are wired to the
// scene's SettingsManager (made with the services), the new options to an OptionsPanel on
// the same object. Controls: SfxButton, MusicButton, MusicVolumeSlider, EffectsVolumeSlider,
// VibrationButton, ScreenShakeButton, DamageNumbersButton, ReducedFlashingButton,
// SmallerInterfaceButton, LargerInterfaceButton, WebsiteButton, HelpMailButton,
// CreditsButton, CloseSettingsButton.
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

struct MainSceneContext;
class OptionsPanel;

namespace engine {
class Button;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

class SettingsBuilder {
public:
    SettingsBuilder() = delete;

    static void Build(MainSceneContext& c);

private:
    static void BuildSound(MainSceneContext& c, engine::RectTransform& card, OptionsPanel& options);
    static void BuildDisplay(MainSceneContext& c, engine::RectTransform& card, OptionsPanel& options);
    // A row's name on the left of its column.
    static void RowTitle(MainSceneContext& c, engine::RectTransform& card, const char* name,
                         const char* title, int column, int row);
    // A row with its name and an ON/OFF switch.
    static engine::Button& Switch(MainSceneContext& c, engine::RectTransform& card, const char* name,
                                  const char* title, int column, int row);
    // A row with its name, a slider of 0..100 % that the pointer moves, and its read-out.
    static void VolumeSlider(MainSceneContext& c, engine::RectTransform& card, const char* name,
                             const char* title, int row, engine::Ref<engine::Slider>& slider,
                             engine::Ref<engine::Text>& readOut);
    static void BuildLinks(MainSceneContext& c, engine::RectTransform& card);
    // Where a row's control sits (the middle of its top edge, from the card's top centre).
    static engine::Vector2 ControlAt(int column, int row);
};
