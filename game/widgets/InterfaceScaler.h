#pragma once
// Keeps the canvas on its object at the player's interface scale (PlayerOptions), from
// creation on and at once after every change of the options.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class InterfaceScaler : public engine::Component {
public:
    void Awake() override;

private:
    void Apply();

    engine::Connection optionsConnection_;
};
