#pragma once
// Tweens by function. Each starts at once and returns a handle for its settings:
//   tween::Scale(indicator, 1.2f * start, 0.3f).SetLoopPingPong(4).SetOnComplete(...);
// A tween reads its start value when it starts to run (after its delay), moves in scaled
// time (halted while the time scale is 0) unless SetIgnoreTimeScale, uses kDefaultEase
// (Linear) unless SetEase, and ends silently, without its completion call, once its object
// or the component it animates is destroyed. All calls are for the main thread while an
// Engine runs; tweens advance after Update and the routines, before LateUpdate.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace engine::tween {

// World position to `to` over seconds.
TweenHandle Move(Transform& transform, Vector3 to, float seconds);
inline TweenHandle Move(GameObject& object, Vector3 to, float seconds) {
    return Move(object.transform(), to, seconds);
}

// Local position (relative to the parent) to `to` over seconds.
TweenHandle MoveLocal(Transform& transform, Vector3 to, float seconds);
inline TweenHandle MoveLocal(GameObject& object, Vector3 to, float seconds) {
    return MoveLocal(object.transform(), to, seconds);
}

// Local scale to `to` over seconds.
TweenHandle Scale(Transform& transform, Vector3 to, float seconds);
inline TweenHandle Scale(GameObject& object, Vector3 to, float seconds) {
    return Scale(object.transform(), to, seconds);
}

// Turns about the local z axis by `degrees` (positive: counter-clockwise) over seconds,
// from the angle it has when the run starts; 370 makes more than a full turn.
TweenHandle RotateZ(Transform& transform, float degrees, float seconds);
inline TweenHandle RotateZ(GameObject& object, float degrees, float seconds) {
    return RotateZ(object.transform(), degrees, seconds);
}

// Alpha of the element's own colour (an Image or a Text, not its children) to `to`.
TweenHandle Alpha(Graphic& graphic, float to, float seconds);

// Fill amount of the image (the drawn share of a Filled image) to `to`.
TweenHandle Fill(Image& image, float to, float seconds);

// Anchored position of the UI element to `to` (parent units).
TweenHandle AnchoredPos(RectTransform& rect, Vector2 to, float seconds);

// Calls onUpdate every frame of the run with the value between from and to; the tween
// belongs to `owner` (Cancel, IsTweening, and its end when owner dies).
TweenHandle Value(GameObject& owner, float from, float to, float seconds,
                  std::function<void(float)> onUpdate);

// Calls `call` once after seconds of scaled time (unless SetIgnoreTimeScale); cancelled by
// Cancel(owner) and dropped when owner dies.
TweenHandle DelayedCall(GameObject& owner, float seconds, std::function<void()> call);

// Ends every tween and delayed call of this object (not of its children) where it stands,
// with no completion calls.
void Cancel(GameObject& object);

// True while the object has a tween or delayed call waiting or running.
bool IsTweening(const GameObject& object);

}  // namespace engine::tween
