/*
 * Keeps the reward callback only when the ad really opened, then takes it out at the countdown's
 * end, so a second end finds nothing to pay.
 */
#include "game/ads/LocalRewardedAd.h"

void LocalRewardedAd::Show(RewardCallback onReward) {
    if (Open(context().settings->rewardSeconds)) onReward_ = std::move(onReward);
}

void LocalRewardedAd::CountdownFinished() {
    if (!onReward_) return;
    RewardCallback callback = std::move(onReward_);
    onReward_ = nullptr;
    const engine::Reward reward{context().settings->rewardType, context().settings->rewardAmount};
    LocalAdContext::Raise(self(), [callback, reward](LocalFullScreenAd&) { callback(reward); });
}
