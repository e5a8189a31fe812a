#pragma once
// The services of the main scene, made before anything else so that every other part may
// count on them from its first Awake: the save store (`Vostrel`, a root object that lives
// through scene loads), the wallet (`CurrencyManager`), the settings (`SettingsManager`,
// whose panel SettingsBuilder makes) and the audio manager with the background music.
//
// This is also where the other services of the kind are made, each right after the save
// store that hands them their stored values:
//   - haptics: the vibration switch and the buzz on hits
//   - `AdMobManager`: the ads, once consent is known
// Privacy consent is asked by the splash scene (SplashScene) before this scene loads.
struct MainSceneContext;

class ServicesBuilder {
public:
    ServicesBuilder() = delete;

    // What the wallet holds at the start of a scene, before the save store adds what it kept.
    static constexpr int kStartCurrency = 0;
    static constexpr int kStartPremiumCurrency = 0;
    // The tunes of the menu screens and of the waves (content/Music/<name>.json).
    static constexpr const char* kMenuTune = "Menu Theme";
    static constexpr const char* kBattleTune = "Battle Theme";
    static constexpr float kMusicVolume = 0.6f;

    static void Build(MainSceneContext& c);

private:
    static void BuildSaveStore(MainSceneContext& c);
    static void BuildWallet(MainSceneContext& c);
    // The settings (their panel is the menu's, SettingsBuilder) and the audio manager with
    // the background music source they share.
    static void BuildSettingsAndAudio(MainSceneContext& c);
};
