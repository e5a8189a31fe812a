#pragma once
// ScriptedInterstitialAd: an interstitial a test opens, closes or makes fail.
#include "engine/platform/ads/InterstitialAd.h"
#include "engine/testing/ScriptedFullScreenAd.h"

namespace engine::testing {

class ScriptedInterstitialAd : public ScriptedFullScreenAd<InterstitialAd> {
public:
    using ScriptedFullScreenAd::ScriptedFullScreenAd;

    void Show() override { Open(); }
};

}  // namespace engine::testing
