#pragma once
// FullScreenAd: what interstitial and rewarded ads share. A loaded ad can be shown once; its
// events are raised on the main thread, from the engine's frame loop (AdsSystem), never from
// inside the call that caused them.
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/ads/AdTypes.h"

namespace engine {

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    // True while the ad is loaded, not yet shown and not destroyed.
    virtual bool CanShowAd() const = 0;
    // Frees the ad; no event is raised after it.
    virtual void Destroy() = 0;
    // Which network answered and how, for the log.
    virtual std::string GetResponseInfo() const = 0;

    Event<const AdValue&> onAdPaid;
    Event<> onAdImpressionRecorded;
    Event<> onAdClicked;
    Event<> onAdFullScreenContentOpened;
    Event<> onAdFullScreenContentClosed;
    Event<const AdError&> onAdFullScreenContentFailed;
};

}  // namespace engine
