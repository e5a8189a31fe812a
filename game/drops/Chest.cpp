#include "game/drops/Chest.h"

#include "engine/core/Scene.h"

void Chest::Collect(Player& /*player*/) {
    // Two contacts of one step (the pickup circle and the body) must count one chest: the
    // chest leaves the world now and its object goes at the end of the frame.
    if (!gameObject().activeSelf()) return;
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
    onCollected.Invoke();
}
