#pragma once
// AnimatorOverrideController: a controller's states with some clips swapped by name, so that
// every weapon can share one "Attack" state machine and still swing its own way.
#include <map>
#include <memory>
#include <string>

#include "engine/render/AnimatorController.h"

namespace engine {

class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> base);

    // Every state whose clip is named originalClip plays replacement instead (null: that
    // state animates nothing).
    void Set(const std::string& originalClip, std::shared_ptr<const AnimationClip> replacement);
    void Clear(const std::string& originalClip) { overrides_.erase(originalClip); }

    const std::shared_ptr<const AnimatorController>& base() const { return base_; }
    // The clip the state plays under these overrides.
    std::shared_ptr<const AnimationClip> ClipFor(const AnimatorState& state) const;

private:
    std::shared_ptr<const AnimatorController> base_;
    std::map<std::string, std::shared_ptr<const AnimationClip>> overrides_;
};

}  // namespace engine
