#pragma once
// Retry: the run starts over at once with the same character. The main scene is reloaded as
// Main Menu does (so nothing of the old run is left), and the new scene goes on from its menu
// straight to the starting weapon choice. The character is the remembered one, which the
// save store hands to the new scene.
//
// The wish outlives the reload in a process-wide flag. The retry object is made after the
// game manager, so its first-frame step follows the menu broadcast of the game manager's.
#include "engine/core/Component.h"

class QuickRetry : public engine::Component {
public:
    // Reloads the scene (at time scale 1, as a retry from the pause dialog needs).
    void Retry();
    static bool pending() { return pending_; }
    // Forgets a retry asked for (a fresh process has none).
    static void Reset() { pending_ = false; }

    void Start() override;

private:
    static inline bool pending_ = false;
};
