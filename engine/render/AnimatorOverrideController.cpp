/*
 * Keeps replacements by the original clip's name and looks them up on each ClipFor call, leaving
 * the shared base controller unchanged.
 */
#include "engine/render/AnimatorOverrideController.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> base)
    : base_(std::move(base)) {}

void AnimatorOverrideController::Set(const std::string& originalClip,
                                     std::shared_ptr<const AnimationClip> replacement) {
    overrides_[originalClip] = std::move(replacement);
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::ClipFor(const AnimatorState& state) const {
    if (!state.clip) return nullptr;
    const auto found = overrides_.find(state.clip->name);
    // A stored null counts as found, so it is returned instead of the state's own clip.
    return found == overrides_.end() ? state.clip : found->second;
}

}  // namespace engine
