#include "game/player/CameraController.h"

#include "engine/core/Log.h"

namespace {
// Below the lower bound gives the lower bound, else above the upper gives the upper.
float ClampToBounds(float value, float lower, float upper) {
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}
}  // namespace

void CameraController::LateUpdate() {
    if (!target) {
        engine::Log::Warning("No target has been specified... Komonnnn'''' ");
        return;
    }
    const engine::Vector3 followed = target->position();
    transform().SetPosition(engine::Vector3(ClampToBounds(followed.x, -minMaxXY.x, minMaxXY.x),
                                            ClampToBounds(followed.y, -minMaxXY.y, minMaxXY.y + headroom),
                                            kDepth));
}
