/*
 * Puts process-wide state back by calling the services' own static functions in one fixed
 * sequence. The hooks of the layers above run while the services they may use are still as the
 * last test left them, and the content root goes last.
 */
#include "engine/testing/ProcessReset.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

namespace engine::testing {

void ProcessReset::Run() {
    // The layers above first: what they hold may use the engine's services as it goes.
    ResetHooks::RunAll();
    Input::Reset();
    PlayerPrefs::Reload();
    // Screen supplies the default numbers here, and Canvas is what takes them.
    Canvas::SetScreenSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    SortingLayer::ResetToDefault();
    LayerMask::ResetLayerNames();
    Physics2D::ResetLayerCollisions();
    SpriteLibrary::Reset();
    SoundLibrary::Clear();
    AudioSystem::Reset();
    Time::Reset();
    Random::Reset();
    Resources::ResetRoot();
}

}  // namespace engine::testing
