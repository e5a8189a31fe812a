#pragma once
// Camera: an orthographic view of the world that follows its object's transform (position
// and z rotation; the transform's scale is ignored). orthographicSize is half the visible
// height in world units; the width follows from the screen's aspect ratio.
// Screen points are in pixels with the origin at the bottom-left corner, as the input uses.
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace engine {

class Camera : public Component {
public:
    // Authored
    float orthographicSize = 5.f;
    Color backgroundColor = Color::FromBytes(30, 30, 40);

    // The camera the world is drawn with: the first active, enabled camera whose object is
    // tagged "MainCamera", else the first active, enabled camera; nullptr when there is none
    // (or no engine runs). "First" is in creation order. The answer is kept until a camera
    // is enabled, disabled or destroyed or a camera's object changes its tag.
    static Camera* main();

    ~Camera() override;

    // Size of the screen the camera draws to, in pixels (engine::Screen: the renderer
    // reports its output size through Canvas::SetScreenSize; headless runs set it themselves).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // Screen pixels per world unit at this zoom.
    float pixelsPerUnit() const;

    // World point to screen pixels (origin bottom-left); z is the point's distance in front
    // of the camera along its view (+z).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Screen pixels to world; screen.z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector2 ScreenToWorldPoint(Vector2 screen) const;

    // World to camera space (the camera's position and rotation undone).
    Matrix4 worldToCameraMatrix() const;

private:
    void ActiveAndEnabledChanged() final;
    bool TaggedMain() const;
    // The main camera among the live ones of the scene; notes every live camera's tag.
    static Camera* ChooseMain(const Scene& scene);
    static bool TagsChangedSinceChosen();

    static inline uint64_t nextSerial_ = 0;
    // Every active, enabled camera of every scene.
    static inline std::vector<Camera*> live_;
    static inline Camera* main_ = nullptr;
    static inline const Scene* mainScene_ = nullptr;
    static inline bool mainStale_ = true;
    const uint64_t creationSerial_ = nextSerial_++;
    bool taggedWhenChosen_ = false;
};

}  // namespace engine
