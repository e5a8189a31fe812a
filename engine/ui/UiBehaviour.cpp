/*
 * Caches the object's RectTransform in Awake and registers there as a part; OnDestroy undoes both.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UiBehaviour::rectTransform() const {
    // Before Awake and after OnDestroy owner_ is null, so the cast looks it up afresh.
    return owner_ ? owner_ : dynamic_cast<RectTransform*>(&transform());
}

void UiBehaviour::Awake() {
    owner_ = dynamic_cast<RectTransform*>(&transform());
    if (owner_) owner_->AddPart(*this);
}

void UiBehaviour::OnDestroy() {
    if (owner_) owner_->RemovePart(*this);
    owner_ = nullptr;
}

}  // namespace engine
