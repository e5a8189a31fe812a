#pragma once
// LocalRewardedAd: a house ad over the whole screen with a countdown (the settings'
// rewardSeconds of unscaled time). When it ends the reward callback runs, once, with the
// settings' reward type and amount; closing the ad before gives nothing.
#include "engine/platform/ads/RewardedAd.h"
#include "game/ads/LocalFullScreenAd.h"

class LocalRewardedAd : public LocalFullScreenAd<engine::RewardedAd> {
public:
    using LocalFullScreenAd::LocalFullScreenAd;

    void Show(RewardCallback onReward) override;

private:
    void CountdownFinished() override;

    RewardCallback onReward_;
};
