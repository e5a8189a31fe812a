#pragma once
// AdMobManager: the game's one contact with the ads service. It picks the ad units (the
// network's sample units in test mode, else the platform's own), loads a bottom banner and a
// rewarded ad before its first frame, reloads a full-screen ad each time one is closed, shows
// a rewarded ad on request and then runs the caller's reward action, and logs every event of
// the service with a fixed line.
//
// It lives through scene loads: the first manager keeps Instance, and the duplicate that each
// reload of the main scene brings removes itself at once. The manager that stays starts the
// ads service, once, as soon as the player's privacy consent is known. The service delivers
// every callback on the main thread, in the frame loop, so the flags, the stored ads and the
// reward action are only ever touched there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/ads/AdsService.h"

class AdMobManager : public engine::Component {
public:
    static inline engine::Ref<AdMobManager> Instance;

    // The network's published sample units.
    static constexpr const char* testBannerAdID = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* testInterstitialAdID = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* testRewardedAdID = "ca-app-pub-3940256099942544/5224354917";

    // Authored
    bool isTestAds = true;
    std::string androidBannerAdID, androidInterstitialAdID, androidRewardedAdID;
    std::string iosBannerAdID, iosInterstitialAdID, iosRewardedAdID;
    // The platform whose units are used when test ads are off: the one the game runs on.
    engine::RuntimePlatform platform = engine::Application::platform();

    // A rewarded ad is loaded and not yet closed; an interstitial likewise.
    static inline bool isRewardedAdLoaded = false;
    static inline bool isInterstitialAdLoaded = false;

    void RequestBannerAd();
    void CreateBannerView();
    // Shows the banner and moves it to the top of the screen.
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd(const std::shared_ptr<engine::BannerView>& passedBannerView);
    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();
    void RequestAndLoadRewardedAd();
    // Shows the loaded rewarded ad; rewardAction runs once, after the service reports the
    // reward. Does nothing visible when no rewarded ad is ready.
    void ShowRewardedAd(std::function<void()> rewardAction);

    // The units in use, chosen before the first frame.
    const std::string& myBannerAdID() const { return myBannerAdID_; }
    const std::string& myInterstitialAdID() const { return myInterstitialAdID_; }
    const std::string& myRewardedAdID() const { return myRewardedAdID_; }
    const std::shared_ptr<engine::BannerView>& bannerView() const { return bannerView_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Whether the player has agreed to the privacy policy on the splash screen (the answer is
    // kept in the player preferences). Without it the ads service is never started.
    static bool HasPrivacyConsent();
    // Starts the ads service (once per run: only the manager that stays calls it).
    void InitializeAds();
    engine::AdsService* Service() const;

    void CheckForTestAds();
    void ListenToAdEvents();
    void RegisterInterEventHandlers(const std::shared_ptr<engine::InterstitialAd>& ad);
    void RegisterEventHandlers(const std::shared_ptr<engine::RewardedAd>& ad);
    void InterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad,
                            const std::optional<engine::AdError>& error);
    void RewardedLoaded(std::shared_ptr<engine::RewardedAd> ad, const std::optional<engine::AdError>& error);
    void InterstitialClosed();
    void RewardedClosed();

    std::string myBannerAdID_, myInterstitialAdID_, myRewardedAdID_;
    std::shared_ptr<engine::BannerView> bannerView_;
    std::shared_ptr<engine::InterstitialAd> interstitialAd_;
    std::shared_ptr<engine::RewardedAd> rewardedAd_;
    std::vector<engine::Connection> bannerConnections_;
    std::vector<engine::Connection> interstitialConnections_;
    std::vector<engine::Connection> rewardedConnections_;
};
