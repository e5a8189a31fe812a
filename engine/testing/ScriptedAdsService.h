#pragma once
// ScriptedAdsService: an ads service for tests. It answers nothing by itself: the test ends
// each load (with an ad, an error, or neither) and drives the ads it handed out. Every
// answer goes through the engine's AdsSystem, so it arrives in a later frame.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ads/AdsService.h"
#include "engine/testing/ScriptedBannerView.h"
#include "engine/testing/ScriptedInterstitialAd.h"
#include "engine/testing/ScriptedRewardedAd.h"

namespace engine::testing {

class ScriptedAdsService : public AdsService {
public:
    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            LoadCallback<InterstitialAd> onLoaded) override;
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                        LoadCallback<RewardedAd> onLoaded) override;

    // The oldest open rewarded load ends with a new ad (returned), an error, or neither.
    std::shared_ptr<ScriptedRewardedAd> CompleteRewardedLoad();
    void FailRewardedLoad(AdError error);
    void AnswerRewardedLoadWithNothing();
    std::shared_ptr<ScriptedInterstitialAd> CompleteInterstitialLoad();
    void FailInterstitialLoad(AdError error);
    void AnswerInterstitialLoadWithNothing();

    size_t openRewardedLoads() const { return rewardedLoads_.size(); }
    size_t openInterstitialLoads() const { return interstitialLoads_.size(); }

    int initializeCount = 0;
    std::vector<std::shared_ptr<ScriptedBannerView>> banners;  // every banner made, oldest first
    std::vector<std::string> rewardedUnitsRequested;
    std::vector<std::string> interstitialUnitsRequested;

private:
    template <class Ad>
    struct OpenLoad {
        std::string adUnitId;
        LoadCallback<Ad> onLoaded;
    };

    template <class Ad>
    static void Answer(std::deque<OpenLoad<Ad>>& loads, std::shared_ptr<Ad> ad, std::optional<AdError> error);

    std::deque<OpenLoad<InterstitialAd>> interstitialLoads_;
    std::deque<OpenLoad<RewardedAd>> rewardedLoads_;
};

}  // namespace engine::testing
