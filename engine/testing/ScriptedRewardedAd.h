#pragma once
// ScriptedRewardedAd: a rewarded ad whose reward a test hands out (EarnReward) or withholds.
#include "engine/platform/ads/RewardedAd.h"
#include "engine/testing/ScriptedFullScreenAd.h"

namespace engine::testing {

class ScriptedRewardedAd : public ScriptedFullScreenAd<RewardedAd> {
public:
    using ScriptedFullScreenAd::ScriptedFullScreenAd;

    void Show(RewardCallback onReward) override;

    // The player has watched long enough: the reward callback of the last Show runs in the
    // next delivery. Does nothing before a Show that opened.
    void EarnReward(const Reward& reward);

private:
    RewardCallback onReward_;
};

}  // namespace engine::testing
