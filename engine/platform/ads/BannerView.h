#pragma once
// BannerView: a strip advertisement at the top or the bottom of the screen. Its events are
// raised on the main thread, from the engine's frame loop (AdsSystem), never from inside
// the call that caused them.
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/ads/AdTypes.h"

namespace engine {

class BannerView {
public:
    virtual ~BannerView() = default;

    // Fetches a banner and shows it when it arrives (onBannerAdLoaded or onBannerAdLoadFailed).
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(AdPosition position) = 0;
    // Removes the banner for good; no event is raised after it.
    virtual void Destroy() = 0;
    // Which network answered and how, for the log; empty before a load.
    virtual std::string GetResponseInfo() const = 0;

    Event<> onBannerAdLoaded;
    Event<const AdError&> onBannerAdLoadFailed;
    Event<const AdValue&> onAdPaid;
    Event<> onAdImpressionRecorded;
    Event<> onAdClicked;
    Event<> onAdFullScreenContentOpened;
    Event<> onAdFullScreenContentClosed;
};

}  // namespace engine
