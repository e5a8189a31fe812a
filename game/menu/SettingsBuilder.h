#pragma once
// The settings overlay: a card with the sound-effects, music and vibration switches, the
// web-site, help and credits buttons and Back, wired to the scene's SettingsManager (made
// with the services). Controls: SfxButton, MusicButton, VibrationButton, WebsiteButton,
// HelpMailButton, CreditsButton, CloseSettingsButton.
struct MainSceneContext;

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class SettingsBuilder {
public:
    SettingsBuilder() = delete;

    static void Build(MainSceneContext& c);

private:
    // A row with a name on the left and an ON/OFF switch on the right.
    static engine::Button& Switch(MainSceneContext& c, engine::RectTransform& card, const char* name,
                                  const char* title, float y);
    static void BuildLinks(MainSceneContext& c, engine::RectTransform& card);
};
