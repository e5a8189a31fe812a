/*
 * Builds by code the smallest scene in which a pointer drag can steer a player. The constructor
 * sets the screen size, creates the player with its body, stats, controller and animator, lays the
 * joystick over a canvas, and connects the two halves. It then runs one frame, so tests receive a
 * started scene. Input and screen size are static and outlive the rig, so the destructor puts them
 * back.
 */
#include "tests/game/player/SteeringRig.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "game/player/PlayerAnimator.h"

namespace {
CharacterDataSO Mover(float moveSpeed) {
    CharacterDataSO::Authored a;
    a.Name = "Mover";
    a.moveSpeed = moveSpeed;
    return CharacterDataSO(a);
}

// The state names are what matters here: tests compare them with GetCurrentState, and the switcher
// moves between these two.
std::shared_ptr<const engine::AnimatorController> TwoStates() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 1.f, true));
    controller->AddState("Move", std::make_shared<engine::AnimationClip>("Move", 1.f, true));
    return controller;
}

// Makes a square rect, with size used for both sides.
engine::RectTransform& Rect(engine::Scene& scene, const char* name, engine::Transform* parent, float size) {
    auto& rect = *scene.CreateGameObjectWith<engine::RectTransform>(name, parent)
                      .GetComponent<engine::RectTransform>();
    rect.SetSizeDelta({size, size});
    return rect;
}
}  // namespace

SteeringRig::SteeringRig(float canvasScale, float moveSpeedStat)
    : character(Mover(moveSpeedStat)), scale(canvasScale) {
    engine::Input::Reset();
    // A scale of 0.5 gives a 960 x 540 screen. The size is set before the canvas exists, so the
    // canvas never starts with the size an earlier test used.
    engine::Canvas::SetScreenSize(static_cast<int>(1920 * scale), static_cast<int>(1080 * scale));
    {
        // The references between components are filled in within this block, which closes before
        // the first frame, so no component runs a frame half connected.
        engine::Scene::BuildScope build(h.scene());
        auto& scene = h.scene();
        scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();

        auto& player = scene.CreateGameObject("Player");
        rig = &player.AddComponent<engine::Rigidbody2D>();
        rig->SetFreezeRotation(true);
        player.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
        // The manager points at the rig's own character, which carries the move speed stat given
        // to the constructor.
        player.AddComponent<PlayerStatsManager>().playerData = &character;
        controller = &player.AddComponent<PlayerController>();
        controller->baseMoveSpeed = kBaseMoveSpeed;
        // The visible character is a child of the body, so the joystick can turn it to face a
        // direction without rotating the body or its collider.
        auto& look = scene.CreateGameObject("Character", &player.transform());
        visual = &look.transform();
        animator = &look.AddComponent<engine::Animator>();
        animator->SetController(TwoStates());
        player.AddComponent<PlayerAnimator>().animator = *animator;

        auto& canvas = scene.CreateGameObjectWith<engine::RectTransform>("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& zone = *scene.CreateGameObjectWith<engine::RectTransform>("JoystickZone", &canvas.transform())
                          .GetComponent<engine::RectTransform>();
        // Anchors on opposite corners with a size delta of zero stretch the zone over the whole
        // canvas, whatever the scale.
        zone.SetAnchors({0.f, 0.f}, {1.f, 1.f});
        zone.SetSizeDelta({0.f, 0.f});
        // Zero alpha keeps the zone invisible while it still has an image to be pressed on.
        zone.gameObject().AddComponent<engine::Image>().color = engine::Color(0.f, 0.f, 0.f, 0.f);
        outline = &Rect(scene, "JoystickOutline", &zone, 256.f);
        // As a child of the outline, the knob travels with it when the outline is moved.
        knob = &Rect(scene, "JoystickKnob", outline, 128.f);

        joystick = &zone.gameObject().AddComponent<MobileJoystick>();
        joystick->joystickOutline = *outline;
        joystick->joystickKnob = *knob;
        joystick->moveFactor = 1.f;
        joystick->character = *visual;
        // The listener captures this plain pointer by value. The trigger and the joystick sit on
        // the same object, so it does not need the rig itself.
        MobileJoystick* stick = joystick;
        zone.gameObject().AddComponent<engine::EventTrigger>().onPointerDown.AddAuthoredListener(
            [stick](const engine::PointerEventData&) { stick->ClickedOnJoystickZoneCallback(); });
        controller->playerJoystick = *joystick;
    }
    // This frame comes after the scope has closed and before a test sends its first press.
    driver.Frame();
}

SteeringRig::~SteeringRig() {
    engine::Input::Reset();
    engine::Canvas::SetScreenSize(1920, 1080);
}
