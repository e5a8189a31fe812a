#include "game/scenes/ServicesBuilder.h"

#include "game/ads/AdsBuilder.h"
#include "game/drops/CurrencyManager.h"
#include "game/persistence/Vostrel.h"
#include "game/widgets/MainSceneContext.h"

void ServicesBuilder::Build(MainSceneContext& c) {
    // The save store first: when it wakes it hands the stored values to every service made
    // in the same build, so they all exist before the scene's build ends.
    BuildSaveStore(c);
    BuildWallet(c);
    // Privacy consent is taken as given until the splash screen asks for it (AdMobManager).
    AdsBuilder::Build(c);
}

void ServicesBuilder::BuildSaveStore(MainSceneContext& c) {
    // A root object, so it can stay through scene loads. The store made with each load of
    // this scene hands the saved values to the scene's wallet and settings.
    c.scene.CreateGameObject("Vostrel").AddComponent<Vostrel>();
}

void ServicesBuilder::BuildWallet(MainSceneContext& c) {
    c.scene.CreateGameObject("CurrencyManager")
        .AddComponent<CurrencyManager>(kStartCurrency, kStartPremiumCurrency);
}
