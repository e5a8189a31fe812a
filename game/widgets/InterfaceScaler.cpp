/*
 * Awake and the options event both go through Apply, which reads the current scale afresh and does
 * nothing without a canvas.
 */
#include "game/widgets/InterfaceScaler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/persistence/PlayerOptions.h"

void InterfaceScaler::Awake() {
    optionsConnection_ = PlayerOptions::onChanged.Connect([this] { Apply(); });
    Apply();
}

void InterfaceScaler::Apply() {
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>())
        canvas->SetInterfaceScale(PlayerOptions::InterfaceScale());
}
