#pragma once
// The services of the main scene, made before anything else so that every other part may
// count on them from its first Awake: the save store (`Vostrel`, a root object that lives
// through scene loads) and the wallet (`CurrencyManager`).
//
// This is also where the other services of the kind are made, each right after the save
// store that hands them their stored values:
//   - `SettingsManager`: the settings panel's switches and their saved values
//   - `AudioManager`: the sound and music switches
//   - haptics: the vibration switch and the buzz on hits
//   - privacy consent: what the player agreed to, asked once
//   - `AdMobManager`: the ads, once consent is known
struct MainSceneContext;

class ServicesBuilder {
public:
    ServicesBuilder() = delete;

    // What the wallet holds at the start of a scene, before the save store adds what it kept.
    static constexpr int kStartCurrency = 0;
    static constexpr int kStartPremiumCurrency = 0;

    static void Build(MainSceneContext& c);

private:
    static void BuildSaveStore(MainSceneContext& c);
    static void BuildWallet(MainSceneContext& c);
};
