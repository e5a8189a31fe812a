/*
 * Chooses the main camera and converts points between world and screen. Cameras join and leave a
 * static list as they are enabled, disabled or destroyed, and each such change marks the cached
 * choice stale; main() chooses again then, or when the engine's scene or a camera's tag differs.
 * Conversions pass through camera space, scaled by pixelsPerUnit around the screen's centre.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Screen.h"

namespace engine {

Camera* Camera::main() {
    Engine* engine = Engine::current();
    if (!engine) return nullptr;
    const Scene& scene = engine->scene();
    if (mainStale_ || mainScene_ != &scene || TagsChangedSinceChosen()) {
        main_ = ChooseMain(scene);
        mainScene_ = &scene;
        mainStale_ = false;
    }
    return main_;
}

// Marking the choice stale keeps main() from returning a pointer to this destroyed camera.
Camera::~Camera() {
    std::erase(live_, this);
    mainStale_ = true;
}

void Camera::ActiveAndEnabledChanged() {
    // Erasing first keeps a camera from being listed twice if it is already live.
    std::erase(live_, this);
    if (isActiveAndEnabled()) live_.push_back(this);
    mainStale_ = true;
}

bool Camera::TaggedMain() const { return gameObject().tag == "MainCamera"; }

Camera* Camera::ChooseMain(const Scene& scene) {
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (Camera* camera : live_) {
        // Noted before the scene check because TagsChangedSinceChosen compares every live camera;
        // an outdated note on one in another scene would force a new choice on every call.
        camera->taggedWhenChosen_ = camera->TaggedMain();
        if (&camera->scene() != &scene) continue;
        // live_ is in order of enabling, and a camera enabled again moves to its end, so creation
        // order has to come from the serials.
        const auto earlier = [camera](const Camera* best) {
            return !best || camera->creationSerial_ < best->creationSerial_;
        };
        if (camera->taggedWhenChosen_ && earlier(tagged)) tagged = camera;
        if (earlier(first)) first = camera;
    }
    return tagged ? tagged : first;
}

bool Camera::TagsChangedSinceChosen() {
    // The tag is a plain field: a change shows only by looking. There are few cameras.
    return std::any_of(live_.begin(), live_.end(),
                       [](const Camera* c) { return c->TaggedMain() != c->taggedWhenChosen_; });
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
// With 720 rows and the default size of 5, ten units fill the height, giving 72 pixels a unit.
float Camera::pixelsPerUnit() const { return static_cast<float>(pixelHeight()) / (2.f * orthographicSize); }

Matrix4 Camera::worldToCameraMatrix() const {
    const Matrix4 cameraToWorld =
        glm::translate(Matrix4(1.f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(cameraToWorld);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 view = Vector3(worldToCameraMatrix() * glm::vec4(world, 1.f));
    const float ppu = pixelsPerUnit();
    return {view.x * ppu + pixelWidth() * 0.5f, view.y * ppu + pixelHeight() * 0.5f, view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float ppu = pixelsPerUnit();
    const Vector3 view{(screen.x - pixelWidth() * 0.5f) / ppu, (screen.y - pixelHeight() * 0.5f) / ppu,
                       screen.z};
    return Vector3(glm::inverse(worldToCameraMatrix()) * glm::vec4(view, 1.f));
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
    return ToVector2(ScreenToWorldPoint(Vector3(screen, 0.f)));
}

}  // namespace engine
