#pragma once
// Rolls the credits up: each time it is shown the text starts again from its anchored y of
// 0, then rises by scrollSpeed canvas units per second of game time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class CreditsScroller : public engine::Component {
public:
    // Authored
    float scrollSpeed = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> rt_;
};
