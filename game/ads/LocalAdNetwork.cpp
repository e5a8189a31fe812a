/*
 * Answers ad requests from the settings alone. A banner is made at once and runs its own delayed
 * load, while interstitials and rewarded ads share one routine that picks the outcome by mode and
 * hands it to the caller from a posted callback. The settings are immutable and shared with the
 * ads made here, so an ad can outlive the network and still read them. Both full-screen kinds draw
 * on one creative list and one turn counter, so loading either moves the turn for both.
 */
#include "game/ads/LocalAdNetwork.h"

#include "engine/platform/ads/AdsSystem.h"
#include "game/ads/AdMobManager.h"
#include "game/ads/LocalBannerView.h"
#include "game/ads/LocalInterstitialAd.h"
#include "game/ads/LocalRewardedAd.h"

LocalAdNetwork::LocalAdNetwork(AdsData settings)
    : settings_(std::make_shared<const AdsData>(std::move(settings))) {}

void LocalAdNetwork::Initialize(std::function<void()> onComplete) {
    ++initializeCount_;
    // Completion is posted too, so the caller gets it through the same delivery as ad events and
    // not from inside this call.
    engine::AdsSystem::Current()->Post(std::move(onComplete));
}

bool LocalAdNetwork::IsTestUnit(const std::string& adUnitId) {
    return adUnitId == AdMobManager::testBannerAdID || adUnitId == AdMobManager::testInterstitialAdID ||
           adUnitId == AdMobManager::testRewardedAdID;
}

// The caller's counter only grows and the modulo wraps it: with 3 creatives, counts 0, 1, 2, 3
// pick entries 0, 1, 2, 0. An empty list leaves the counter alone.
const AdCreative& LocalAdNetwork::NextCreative(const std::vector<AdCreative>& creatives, size_t& next) {
    // Static because the function returns a reference, which must stay valid after the return.
    static const AdCreative kNone{};
    if (creatives.empty()) return kNone;  // the content check requires one of each kind
    const AdCreative& creative = creatives[next % creatives.size()];
    ++next;
    return creative;
}

std::shared_ptr<engine::BannerView> LocalAdNetwork::CreateBannerView(const std::string& adUnitId,
                                                                     engine::AdSize /*size*/,
                                                                     engine::AdPosition position) {
    LocalAdContext context{settings_, NextCreative(settings_->banners, nextBanner_), adUnitId,
                           IsTestUnit(adUnitId)};
    return std::make_shared<LocalBannerView>(std::move(context), position);
}

template <class Ad, class Make>
void LocalAdNetwork::Answer(LoadCallback<Ad> onLoaded, Make make) {
    switch (settings_->mode) {
        case AdsServeMode::Serve:
            // make() runs in the capture, at the time of the request and not after the delay.
            // Creatives are therefore taken in request order, and the network pointer inside make
            // is not needed later. The other modes do not call make, so they use up no turn.
            engine::AdsSystem::Current()->PostAfter(settings_->loadSeconds,
                                                    [onLoaded, ad = make()] { onLoaded(ad, std::nullopt); });
            break;
        case AdsServeMode::Fail:
            engine::AdsSystem::Current()->PostAfter(settings_->loadSeconds, [onLoaded] {
                onLoaded(nullptr,
                         engine::AdError{3, "No fill: the local ad network is set to fail every load"});
            });
            break;
        case AdsServeMode::Never: break;  // the answer never comes
    }
}

void LocalAdNetwork::LoadInterstitialAd(const std::string& adUnitId, const engine::AdRequest& /*request*/,
                                        LoadCallback<engine::InterstitialAd> onLoaded) {
    Answer<engine::InterstitialAd>(std::move(onLoaded), [this, adUnitId] {
        return std::make_shared<LocalInterstitialAd>(LocalAdContext{
            settings_, NextCreative(settings_->fullScreen, nextFullScreen_), adUnitId, IsTestUnit(adUnitId)});
    });
}

void LocalAdNetwork::LoadRewardedAd(const std::string& adUnitId, const engine::AdRequest& /*request*/,
                                    LoadCallback<engine::RewardedAd> onLoaded) {
    Answer<engine::RewardedAd>(std::move(onLoaded), [this, adUnitId] {
        return std::make_shared<LocalRewardedAd>(LocalAdContext{
            settings_, NextCreative(settings_->fullScreen, nextFullScreen_), adUnitId, IsTestUnit(adUnitId)});
    });
}
