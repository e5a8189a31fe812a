/*
 * Registers the flash switch's reset with the engine's reset hooks during static initialisation.
 */
#include "game/feedback/FlashSettings.h"

#include "engine/core/ResetHooks.h"

namespace {
[[maybe_unused]] const bool kResetRegistered = engine::ResetHooks::Add(&FlashSettings::Reset);
}  // namespace
