#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"

namespace engine {

Camera* Camera::main() {
    Engine* engine = Engine::current();
    if (!engine) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : engine->scene().FindObjectsOfType<Camera>()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (camera->gameObject().tag == "MainCamera") return camera;
        if (!first) first = camera;
    }
    return first;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}
float Camera::pixelsPerUnit() const {
    return static_cast<float>(pixelHeight()) / (2.f * orthographicSize);
}

Matrix4 Camera::worldToCameraMatrix() const {
    const Matrix4 cameraToWorld = glm::translate(Matrix4(1.f), transform().position()) *
                                  glm::mat4_cast(transform().rotation());
    return glm::inverse(cameraToWorld);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 view = Vector3(worldToCameraMatrix() * glm::vec4(world, 1.f));
    const float ppu = pixelsPerUnit();
    return {view.x * ppu + pixelWidth() * 0.5f, view.y * ppu + pixelHeight() * 0.5f, view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float ppu = pixelsPerUnit();
    const Vector3 view{(screen.x - pixelWidth() * 0.5f) / ppu,
                       (screen.y - pixelHeight() * 0.5f) / ppu, screen.z};
    return Vector3(glm::inverse(worldToCameraMatrix()) * glm::vec4(view, 1.f));
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
    return ToVector2(ScreenToWorldPoint(Vector3(screen, 0.f)));
}

}  // namespace engine
