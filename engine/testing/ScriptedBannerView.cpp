/*
 * Lets a test play the ad network for one banner: LoadAd only counts the request, and the test
 * settles it later with CompleteLoad or FailLoad. The resulting event is posted to the current
 * AdsSystem, not invoked on the spot.
 */
#include "engine/testing/ScriptedBannerView.h"

#include <utility>

#include "engine/platform/ads/AdsSystem.h"

namespace engine::testing {

ScriptedBannerView::ScriptedBannerView(std::string unit, AdSize bannerSize, AdPosition at)
    : adUnitId(std::move(unit)), size(bannerSize), position(at) {}

void ScriptedBannerView::LoadAd(const AdRequest& /*request*/) {
    ++loadsRequested;
    ++loadsOpen;
}

std::string ScriptedBannerView::GetResponseInfo() const { return "scripted banner for " + adUnitId; }

void ScriptedBannerView::CompleteLoad() {
    if (loadsOpen == 0) return;
    --loadsOpen;
    Raise([](BannerView& banner) { banner.onBannerAdLoaded.Invoke(); });
}

void ScriptedBannerView::FailLoad(const AdError& error) {
    if (loadsOpen == 0) return;
    --loadsOpen;
    // The weak reference lets a queued event lapse with its banner instead of keeping it alive.
    // shared_from_this throws unless a shared_ptr owns the banner.
    std::weak_ptr<ScriptedBannerView> self = shared_from_this();
    AdsSystem::Current()->Post([self, error]() {
        if (auto banner = self.lock(); banner && !banner->destroyed)
            banner->onBannerAdLoadFailed.Invoke(error);
    });
}

void ScriptedBannerView::Raise(void (*raise)(BannerView&)) {
    std::weak_ptr<ScriptedBannerView> self = shared_from_this();
    AdsSystem::Current()->Post([self, raise]() {
        if (auto banner = self.lock(); banner && !banner->destroyed) raise(*banner);
    });
}

}  // namespace engine::testing
