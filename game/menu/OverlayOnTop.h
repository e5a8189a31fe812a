#pragma once
// Brings its object in front of its siblings each time it is shown, so an overlay opened from
// another overlay (the credits from the settings) covers it whatever order they were made in.
#include "engine/core/Component.h"

class OverlayOnTop : public engine::Component {
public:
    void OnEnable() override;
};
