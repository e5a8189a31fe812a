#pragma once
// InterstitialAd: a full-screen ad the player may close at any time.
#include "engine/platform/ads/FullScreenAd.h"

namespace engine {

class InterstitialAd : public FullScreenAd {
public:
    // Covers the screen (onAdFullScreenContentOpened, later ...Closed), or raises
    // onAdFullScreenContentFailed when the ad cannot be shown.
    virtual void Show() = 0;
};

}  // namespace engine
