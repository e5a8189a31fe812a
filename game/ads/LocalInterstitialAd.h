#pragma once
// LocalInterstitialAd: a house ad over the whole screen that the player may close at once.
#include "engine/platform/ads/InterstitialAd.h"
#include "game/ads/LocalFullScreenAd.h"

class LocalInterstitialAd : public LocalFullScreenAd<engine::InterstitialAd> {
public:
    using LocalFullScreenAd::LocalFullScreenAd;

    void Show() override { Open(0.f); }
};
