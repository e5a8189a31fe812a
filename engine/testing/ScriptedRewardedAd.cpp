/*
 * Keeps the reward callback of a Show that opened until EarnReward posts it to the AdsSystem.
 */
#include "engine/testing/ScriptedRewardedAd.h"

namespace engine::testing {

void ScriptedRewardedAd::Show(RewardCallback onReward) {
    if (Open()) onReward_ = std::move(onReward);
}

void ScriptedRewardedAd::EarnReward(const Reward& reward) {
    if (!onReward_) return;
    RewardCallback callback = std::move(onReward_);
    // A moved-from std::function has an unspecified value; clearing it makes a second EarnReward
    // return early.
    onReward_ = nullptr;
    std::weak_ptr<ScriptedFullScreenAd> self = shared_from_this();
    AdsSystem::Current()->Post([self, callback, reward]() {
        if (self.lock()) callback(reward);
    });
}

}  // namespace engine::testing
