/*
 * Stands in for a real ads service by holding each load request open until the test ends it.
 * Requests wait in one queue per kind of ad, and the Complete, Fail and AnswerWithNothing calls
 * all go through Answer, which takes the oldest and posts its callback to AdsSystem. A current
 * AdsSystem must therefore exist when an answer is given.
 */
#include "engine/testing/ScriptedAdsService.h"

#include <utility>

#include "engine/platform/ads/AdsSystem.h"

namespace engine::testing {

// Unlike a load, this is answered without the test's help: the completion is posted at once.
void ScriptedAdsService::Initialize(std::function<void()> onComplete) {
    ++initializeCount;
    AdsSystem::Current()->Post(std::move(onComplete));
}

std::shared_ptr<BannerView> ScriptedAdsService::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                                 AdPosition position) {
    // The list shares ownership with the caller, so a test can still inspect a banner the game has
    // let go.
    banners.push_back(std::make_shared<ScriptedBannerView>(adUnitId, size, position));
    return banners.back();
}

void ScriptedAdsService::LoadInterstitialAd(const std::string& adUnitId, const AdRequest& /*request*/,
                                            LoadCallback<InterstitialAd> onLoaded) {
    // This list keeps every unit asked for, while the queue below shrinks as loads are answered.
    interstitialUnitsRequested.push_back(adUnitId);
    interstitialLoads_.push_back({adUnitId, std::move(onLoaded)});
}

void ScriptedAdsService::LoadRewardedAd(const std::string& adUnitId, const AdRequest& /*request*/,
                                        LoadCallback<RewardedAd> onLoaded) {
    rewardedUnitsRequested.push_back(adUnitId);
    rewardedLoads_.push_back({adUnitId, std::move(onLoaded)});
}

// An ad means success, an error means failure, and neither is the empty answer. With no open load
// this does nothing. The callback moves into the posted closure, so it outlives its queue entry.
template <class Ad>
void ScriptedAdsService::Answer(std::deque<OpenLoad<Ad>>& loads, std::shared_ptr<Ad> ad,
                                std::optional<AdError> error) {
    if (loads.empty()) return;
    OpenLoad<Ad> load = std::move(loads.front());
    loads.pop_front();
    AdsSystem::Current()->Post([onLoaded = std::move(load.onLoaded), ad, error]() { onLoaded(ad, error); });
}

// If units A and B were requested in that order, the first call makes an ad for A and the second
// for B. The unit is read before Answer removes the entry. With nothing open it returns null and
// posts nothing.
std::shared_ptr<ScriptedRewardedAd> ScriptedAdsService::CompleteRewardedLoad() {
    if (rewardedLoads_.empty()) return nullptr;
    auto ad = std::make_shared<ScriptedRewardedAd>(rewardedLoads_.front().adUnitId);
    Answer<RewardedAd>(rewardedLoads_, ad, std::nullopt);
    return ad;
}

void ScriptedAdsService::FailRewardedLoad(AdError error) {
    Answer<RewardedAd>(rewardedLoads_, nullptr, error);
}

void ScriptedAdsService::AnswerRewardedLoadWithNothing() {
    Answer<RewardedAd>(rewardedLoads_, nullptr, std::nullopt);
}

std::shared_ptr<ScriptedInterstitialAd> ScriptedAdsService::CompleteInterstitialLoad() {
    if (interstitialLoads_.empty()) return nullptr;
    auto ad = std::make_shared<ScriptedInterstitialAd>(interstitialLoads_.front().adUnitId);
    Answer<InterstitialAd>(interstitialLoads_, ad, std::nullopt);
    return ad;
}

void ScriptedAdsService::FailInterstitialLoad(AdError error) {
    Answer<InterstitialAd>(interstitialLoads_, nullptr, error);
}

void ScriptedAdsService::AnswerInterstitialLoadWithNothing() {
    Answer<InterstitialAd>(interstitialLoads_, nullptr, std::nullopt);
}

}  // namespace engine::testing
