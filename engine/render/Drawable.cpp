#include "engine/render/Drawable.h"

namespace engine {

Drawable::~Drawable() { Leave(); }

float Drawable::SortY() const { return transform().position().y; }

void Drawable::ActiveAndEnabledChanged() {
    if (!isActiveAndEnabled()) {
        Leave();
    } else if (liveIndex_ == kNotLive) {
        liveIndex_ = live_.size();
        live_.push_back(this);
    }
}

void Drawable::Leave() {
    if (liveIndex_ == kNotLive) return;
    // The last one takes this one's place: the renderer sorts, so the list needs no order.
    Drawable* last = live_.back();
    live_[liveIndex_] = last;
    last->liveIndex_ = liveIndex_;
    live_.pop_back();
    liveIndex_ = kNotLive;
}

}  // namespace engine
