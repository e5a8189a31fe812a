#pragma once
// The game's singletons keep a static Ref<T> instance. The first live component claims it;
// a later one (a duplicate in the scene) removes its own scene object. A destroyed holder
// reads as null, so the component of a reloaded scene takes over.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace singleton {

// True when self now holds the slot; false when another live one had it (self's object is
// then queued for destruction).
template <class T>
bool Claim(engine::Ref<T>& slot, T& self) {
    if (slot && slot.get() != &self) {
        self.scene().Destroy(self.gameObject());
        return false;
    }
    slot = engine::Ref<T>(self);
    return true;
}

// Empties the slot if self holds it.
template <class T>
void Release(engine::Ref<T>& slot, const T& self) {
    if (slot.get() == &self) slot.reset();
}

}  // namespace singleton
