#pragma once
// RewardedAd: a full-screen ad that pays the player for watching it to the end.
#include <functional>

#include "engine/platform/ads/FullScreenAd.h"

namespace engine {

class RewardedAd : public FullScreenAd {
public:
    using RewardCallback = std::function<void(const Reward&)>;

    // Covers the screen like an interstitial; onReward is called once, on the main thread,
    // when the player has watched long enough, and never when the ad is closed before.
    virtual void Show(RewardCallback onReward) = 0;
};

}  // namespace engine
