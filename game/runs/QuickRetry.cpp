/*
 * Carries a retry across the scene reload: Retry raises the flag, and Start in the new scene
 * consumes it to open the weapon choice.
 */
#include "game/runs/QuickRetry.h"

#include "engine/core/ResetHooks.h"
#include "game/flow/GameManager.h"

namespace {
[[maybe_unused]] const bool kRetryResetRegistered = engine::ResetHooks::Add(&QuickRetry::Reset);
}  // namespace

void QuickRetry::Retry() {
    if (!GameManager::instance) return;
    pending_ = true;
    GameManager::instance->RestartFromPause();
}

void QuickRetry::Start() {
    if (!pending_ || !GameManager::instance) return;
    // Lowered before going on, so a later ordinary load of the scene stays in its menu.
    pending_ = false;
    GameManager::instance->StartWeaponSelection();
}
