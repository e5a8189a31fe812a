/*
 * Runs the sound-effects, music and vibration switches and opens the web-site and help-mail links.
 * A press on a sound switch flips the state, redraws, saves both states and then raises the event,
 * so listeners run after the save. Load sets the states and redraws without raising anything;
 * Start announces the states as they are by then. Vibration goes its own way through PlayerPrefs.
 * The static ShowSwitch also draws the switches of OptionsPanel.
 */
#include "game/menu/SettingsManager.h"

#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/IfAlive.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/ExternalLinks.h"
#include "game/persistence/Vostrel.h"

namespace {

constexpr const char* kHelpSubject = "Help";
constexpr const char* kHelpBody = "Hey ! I need help with this....";

// The bytes a URL carries as they are; the others are written as %xx.
bool KeptAsIs(unsigned char byte) {
    // Below 33 lie the control bytes and the space, above 126 DEL and the bytes of multi-byte
    // UTF-8 characters; none may stand in a URL as is.
    if (byte < 33 || byte > 126) return false;
    static constexpr std::string_view kEscaped = "!\"#$%&'+,/:;<=>?@[\\]^`{|}";
    return kEscaped.find(static_cast<char>(byte)) == std::string_view::npos;
}

// Form encoding: a space is "+", the other escaped bytes %xx.
std::string FormEscape(const std::string& s) {
    std::string out;
    // Unsigned, so that a byte above 127 prints as two digits and not as a sign-extended int: "é"
    // in UTF-8 becomes %c3%a9. The buffer holds the percent sign, two digits and the terminating
    // zero.
    for (const unsigned char byte : s) {
        if (byte == ' ') {
            out += '+';
        } else if (KeptAsIs(byte)) {
            out += static_cast<char>(byte);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02x", byte);
            out += hex;
        }
    }
    return out;
}

void AddHandler(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handler));
}

}  // namespace

void SettingsManager::Awake() {
    AddHandler(sfxButton, engine::IfAlive(this, &SettingsManager::SFXButtonCallback));
    AddHandler(musicButton, engine::IfAlive(this, &SettingsManager::MusicButtonCallback));
    AddHandler(privacyPolicyButton, engine::IfAlive(this, &SettingsManager::PrivacyPolicyButtonCallback));
    AddHandler(askButton, engine::IfAlive(this, &SettingsManager::AskButtonCallback));
    AddHandler(creditsButton, engine::IfAlive(this, &SettingsManager::CreditsButtonCallback));
}

void SettingsManager::Start() {
    onSFXStateChanged.Invoke(sfxState_);
    onMusicStateChanged.Invoke(musicState_);
}

void SettingsManager::Load() {
    // Both start at ON, so a key that TryLoad leaves untouched reads as ON and not as the state
    // from before the load.
    sfxState_ = true;
    musicState_ = true;
    Vostrel::TryLoad(*this, sfxKey, sfxState_);
    Vostrel::TryLoad(*this, musicKey, musicState_);
    UpdateSFXVisuals();
    UpdateMusicVisuals();
}

void SettingsManager::Save() {
    Vostrel::Save(*this, sfxKey, sfxState_);
    Vostrel::Save(*this, musicKey, musicState_);
}

void SettingsManager::SFXButtonCallback() {
    sfxState_ = !sfxState_;
    UpdateSFXVisuals();
    Save();
    onSFXStateChanged.Invoke(sfxState_);
}

void SettingsManager::MusicButtonCallback() {
    musicState_ = !musicState_;
    UpdateMusicVisuals();
    Save();
    onMusicStateChanged.Invoke(musicState_);
}

void SettingsManager::UpdateSFXVisuals() { ShowSwitch(sfxButton, sfxState_); }

void SettingsManager::UpdateMusicVisuals() {
    ShowSwitch(musicButton, musicState_);
    // More than visuals: loading and pressing the switch start or stop the music here. Without a
    // source the switch alone changes.
    if (!BG_Music) return;
    if (musicState_) {
        BG_Music->Play();
    } else {
        BG_Music->Stop();
    }
}

void SettingsManager::vibrate() {
    // The stored value names the side the switch left: 1 is OFF, 0 (or nothing yet) is ON.
    const bool wasOff = engine::PlayerPrefs::GetInt(vibrateKey, 0) != 0;
    // On the first press nothing is stored, so wasOff is false, 1 is written and the switch turns
    // to OFF; the next press reads 1, writes 0 and shows ON.
    engine::PlayerPrefs::SetInt(vibrateKey, wasOff ? 0 : 1);
    ShowSwitch(VibrationBtn, wasOff);
}

void SettingsManager::ShowSwitch(const engine::Ref<engine::Button>& button, bool on) const {
    ShowSwitch(button, on, onColor, offColor);
}

void SettingsManager::ShowSwitch(const engine::Ref<engine::Button>& button, bool on, engine::Color whenOn,
                                 engine::Color whenOff) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->color = on ? whenOn : whenOff;
    if (auto* label = button->GetComponentInChildren<engine::Text>(true))
        label->text = on ? onLabel : offLabel;
}

void SettingsManager::PrivacyPolicyButtonCallback() {
    engine::Application::OpenURL(ExternalLinks::WebsiteUrl());
}

void SettingsManager::AskButtonCallback() { engine::Application::OpenURL(HelpMailLink()); }

std::string SettingsManager::HelpMailLink() {
    return "mailto:" + ExternalLinks::SupportEmail() + "?subject=" + MyEscapeURL(kHelpSubject) +
           "&body=" + MyEscapeURL(kHelpBody);
}

std::string SettingsManager::MyEscapeURL(const std::string& s) {
    // A "+" of the text is %2b by now, so each "+" left stands for a space.
    std::string escaped = FormEscape(s);
    // A mailto link takes "+" literally, so spaces need %20: "a + b" is "a+%2b+b" after FormEscape
    // and "a%20%2b%20b" here.
    std::string out;
    for (const char c : escaped) {
        if (c == '+') {
            out += "%20";
        } else {
            out += c;
        }
    }
    return out;
}
