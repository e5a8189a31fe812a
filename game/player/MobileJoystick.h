#pragma once
// The floating joystick of the game screen. A press in the joystick zone puts the stick
// under the pointer; dragging deflects the knob (up to half the outline's width), releasing
// hides it. The deflection is the move vector the player walks by, and its horizontal side
// turns the player's visual left or right. Keys and the gamepad stick steer it too (as a
// full deflection) while no pointer steers.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"

class MobileJoystick : public engine::Component {
public:
    // Authored
    engine::Ref<engine::RectTransform> joystickOutline;  // shown only while steering
    engine::Ref<engine::RectTransform> joystickKnob;     // child of the outline
    float moveFactor = 1.f;                              // deflection per screen pixel of drag
    engine::Ref<engine::Transform> character;            // the player's visual, turned to face

    // Bound to a press on the joystick zone: steering starts at the pointer.
    void ClickedOnJoystickZoneCallback();
    // The deflection in canvas units, whatever the screen's resolution.
    engine::Vector3 GetMoveVector() const;

    bool canControl() const { return canControl_; }

    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    // Canvas units to screen pixels: the x scale of the canvas holding the joystick.
    float CanvasScale() const;
    // Largest deflection in canvas units: half the outline's width.
    float OutlineHalfWidth() const;
    void UpdateFacing();
    void SteerWithPointer();
    void SteerWithDirection(engine::Vector2 direction);
    void HideJoystick();

    engine::Vector3 clickedPosition_{0.f};
    engine::Vector3 move_{0.f};
    bool canControl_ = false;
};
