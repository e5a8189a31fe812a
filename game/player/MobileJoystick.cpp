/*
 * Turns a pointer drag, or a direction from SteeringInput when no press is held, into one move
 * vector. A press on the zone switches to pointer steering, and HideJoystick switches back and
 * zeroes the vector. Update sets the facing before it steers, so the visual follows the knob
 * position left by the previous update.
 */
#include "game/player/MobileJoystick.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "game/player/SteeringInput.h"

using engine::Vector2;
using engine::Vector3;

void MobileJoystick::Start() { HideJoystick(); }

void MobileJoystick::OnDisable() { HideJoystick(); }

void MobileJoystick::ClickedOnJoystickZoneCallback() {
    clickedPosition_ = Vector3(engine::Input::pointerPosition(), 0.f);
    if (joystickOutline) {
        joystickOutline->SetPosition(clickedPosition_);
        joystickOutline->gameObject().SetActive(true);
    }
    canControl_ = true;
}

// move_ is in screen pixels; dividing by the scale gives canvas units.
Vector3 MobileJoystick::GetMoveVector() const { return move_ / CanvasScale(); }

void MobileJoystick::Update() {
    UpdateFacing();
    if (canControl_) {
        SteerWithPointer();
    } else {
        SteerWithDirection(SteeringInput::Direction());
    }
}

float MobileJoystick::CanvasScale() const {
    const auto* canvas = GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->transform().localScale().x : 1.f;
}

// Without an outline this is 0, which also caps every deflection at 0.
float MobileJoystick::OutlineHalfWidth() const {
    return joystickOutline ? joystickOutline->rect().width * 0.5f : 0.f;
}

void MobileJoystick::UpdateFacing() {
    if (!character || !joystickKnob) return;
    // The pictures face right; at 0 degrees the visual faces left.
    const bool steersLeft = joystickKnob->anchoredPosition().x < 0.f;
    Vector3 angles = character->localEulerAngles();
    angles.y = steersLeft ? 0.f : 180.f;
    character->SetLocalEulerAngles(angles);
}

void MobileJoystick::SteerWithPointer() {
    const Vector3 d = Vector3(engine::Input::pointerPosition(), 0.f) - clickedPosition_;
    const float length = glm::length(d);
    // Both sides are in screen pixels. With scale 2, moveFactor 1 and an outline 200 wide, a 30
    // pixel drag gives 60, and a 150 pixel drag gives 300, capped at 200; GetMoveVector then
    // returns lengths 30 and 100.
    const float deflection =
        std::min(CanvasScale() * (length * moveFactor), CanvasScale() * OutlineHalfWidth());
    // A press that has not moved has length near zero, so the guard avoids dividing by it.
    const Vector3 direction = length > engine::kNormalizeEpsilon ? d / length : Vector3(0.f);
    move_ = direction * deflection;
    if (joystickKnob) joystickKnob->SetPosition(clickedPosition_ + move_);
    // Comes last, so the release also clears the move_ just computed and movement stops in the
    // same update.
    if (engine::Input::pointerReleasedThisFrame()) HideJoystick();
}

void MobileJoystick::SteerWithDirection(Vector2 direction) {
    move_ = Vector3(direction * (CanvasScale() * OutlineHalfWidth()), 0.f);
    // The knob follows while hidden, so the facing (read from it) matches a full deflection;
    // it stays put on release, keeping the last facing.
    if (direction != Vector2(0.f) && joystickKnob)
        joystickKnob->SetAnchoredPosition(direction * OutlineHalfWidth());
}

void MobileJoystick::HideJoystick() {
    // A scene being unloaded disables everything on its way out; its objects stay as they are.
    if (joystickOutline && !joystickOutline->gameObject().IsDestroyQueued()) {
        joystickOutline->gameObject().SetActive(false);
    }
    canControl_ = false;
    move_ = Vector3(0.f);
}
