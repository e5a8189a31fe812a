#pragma once
// The settings panel: the sound-effects, music and vibration switches, the web-site, help
// mail and credits buttons. The two sound switches are kept in the save store (under "sfx"
// and "music", written only once a switch has been pressed) and announced through
// onSFXStateChanged / onMusicStateChanged on the first frame and on every press. The
// vibration switch lives in the player preference "VibrateOn": 1 after a press that leaves
// it showing OFF, 0 after one that leaves it showing ON, absent counting as 0.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/persistence/IWantToBeSaved.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

class SettingsManager : public engine::Component, public IWantToBeSaved {
public:
    static constexpr const char* sfxKey = "sfx";
    static constexpr const char* musicKey = "music";
    static constexpr const char* vibrateKey = "VibrateOn";
    static constexpr const char* onLabel = "ON";
    static constexpr const char* offLabel = "OFF";

    // Raised with the new state on the first frame and on every press of its switch.
    static inline engine::Event<bool> onSFXStateChanged;
    static inline engine::Event<bool> onMusicStateChanged;

    // Authored. Each switch has an image and a text label among its children.
    engine::Ref<engine::Button> sfxButton;
    engine::Ref<engine::Button> VibrationBtn;
    engine::Ref<engine::Button> musicButton;
    engine::Ref<engine::Button> privacyPolicyButton;  // opens the maker's web site
    engine::Ref<engine::Button> askButton;            // writes a help mail
    engine::Ref<engine::Button> creditsButton;
    engine::Ref<engine::GameObject> creditsPanel;  // the panel's own buttons open and close it
    engine::Color onColor = engine::Color::white();
    engine::Color offColor = engine::Color::white();
    engine::Ref<engine::AudioSource> BG_Music;

    bool sfxState() const { return sfxState_; }
    bool musicState() const { return musicState_; }

    // The vibration switch's action (bound to its button by the panel's author).
    void vibrate();
    // Kept for the credits panel's author; does nothing.
    void HideCreditsPanel() {}

    void Load() override;
    void Save() override;

    // Escapes text for a URL: every byte but letters, digits and - . _ ~ ( ) * becomes %xx in
    // lower-case hexadecimal, a space becomes %20.
    static std::string MyEscapeURL(const std::string& s);
    // The help mail's address, subject and body as a mailto: link.
    static std::string HelpMailLink();
    // Shows a switch's side: its image in onColor or offColor, its first child label ON or OFF.
    static void ShowSwitch(const engine::Ref<engine::Button>& button, bool on, engine::Color whenOn,
                           engine::Color whenOff);

    void Awake() override;
    void Start() override;

private:
    void SFXButtonCallback();
    void MusicButtonCallback();
    void PrivacyPolicyButtonCallback();
    void AskButtonCallback();
    void CreditsButtonCallback() {}
    void UpdateSFXVisuals();
    void UpdateMusicVisuals();
    void ShowSwitch(const engine::Ref<engine::Button>& button, bool on) const;

    bool sfxState_ = true;
    bool musicState_ = true;
};
