/*
 * Sets up advertising for the main scene: Build first sees to it that the ads system has a
 * service, then creates the manager and copies the authored settings into it.
 */
#include "game/ads/AdsBuilder.h"

#include <memory>

#include "engine/platform/ads/AdsSystem.h"
#include "game/ads/AdMobManager.h"
#include "game/ads/LocalAdNetwork.h"
#include "game/content/ContentLibrary.h"
#include "game/widgets/MainSceneContext.h"

void AdsBuilder::InstallLocalNetwork(std::optional<AdsServeMode> mode) {
    engine::AdsSystem* ads = engine::AdsSystem::Current();
    // The service already installed stays, so a call with a mode has to come before Build, whose
    // own call would otherwise settle on the authored mode.
    if (!ads || ads->service()) return;
    // Taken as a copy, so the mode override does not reach the library's settings.
    AdsData settings = ContentLibrary::Current().Ads();
    if (mode) settings.mode = *mode;
    ads->SetService(std::make_unique<LocalAdNetwork>(std::move(settings)));
}

AdMobManager& AdsBuilder::Build(MainSceneContext& c) {
    InstallLocalNetwork();
    const AdsData& settings = ContentLibrary::Current().Ads();
    auto& manager = c.scene.CreateGameObject("AdMobManager").AddComponent<AdMobManager>();
    // These are filled in after AddComponent; the manager reads them from Start, through
    // CheckForTestAds, and not in Awake.
    manager.isTestAds = settings.isTestAds;
    manager.androidBannerAdID = settings.androidBannerAdID;
    manager.androidInterstitialAdID = settings.androidInterstitialAdID;
    manager.androidRewardedAdID = settings.androidRewardedAdID;
    manager.iosBannerAdID = settings.iosBannerAdID;
    manager.iosInterstitialAdID = settings.iosInterstitialAdID;
    manager.iosRewardedAdID = settings.iosRewardedAdID;
    return manager;
}
