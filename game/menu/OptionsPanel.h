#pragma once
// The comfort options of the settings panel: the music and effects volume sliders (in percent)
// with their read-outs, the screen shake, damage numbers and reduced flashing switches, and the
// interface size with its smaller and larger buttons. It shows the stored options when it
// wakes and whenever they change, and stores every change at once (PlayerOptions), where the
// game's sound, camera, damage numbers, flashes and canvas pick it up.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

class OptionsPanel : public engine::Component {
public:
    // The interface size moves in these steps (75 %, 100 %, 125 %, 150 %).
    static constexpr float kInterfaceScaleStep = 0.25f;

    // Authored
    engine::Ref<engine::Slider> musicVolumeSlider;    // 0..100
    engine::Ref<engine::Slider> effectsVolumeSlider;  // 0..100
    engine::Ref<engine::Text> musicVolumeText;
    engine::Ref<engine::Text> effectsVolumeText;
    engine::Ref<engine::Button> screenShakeButton;
    engine::Ref<engine::Button> damageNumbersButton;
    engine::Ref<engine::Button> reducedFlashingButton;
    engine::Ref<engine::Button> smallerInterfaceButton;
    engine::Ref<engine::Button> largerInterfaceButton;
    engine::Ref<engine::Text> interfaceScaleText;
    engine::Color onColor = engine::Color::white();
    engine::Color offColor = engine::Color::white();

    // "80 %" for 0.8.
    static std::string Percent(float fraction);
    // The interface scale one step up (+1) or down (-1) from `scale`, on the grid of steps.
    static float StepFrom(float scale, int direction);

    void Awake() override;

private:
    void Wire();
    void ShowAll();
    void ShowVolumes();
    void ShowInterfaceScale();
    static void StepInterfaceScale(int direction);

    engine::Connection optionsConnection_;
};
