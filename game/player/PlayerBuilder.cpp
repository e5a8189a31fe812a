#include "game/player/PlayerBuilder.h"

#include <memory>

#include "engine/core/IfAlive.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventTrigger.h"
#include "game/arena/PhysicsLayers.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ResourcesManager.h"
#include "game/player/CameraController.h"
#include "game/player/MobileJoystick.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerLevel.h"
#include "game/player/PlayerObjects.h"
#include "game/player/PlayerStatsDisplay.h"
#include "game/player/PlayerStatsManager.h"
#include "game/stats/Stat.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/StatContainer.h"
#include "game/widgets/StatContainerPrefab.h"
#include "game/widgets/UiTheme.h"

using engine::AnimatedProperty;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr const char* kBodyPath = "Body";
constexpr engine::Color kHealthColor = engine::Color(1.f, 0.28f, 0.34f, 1.f);
// The level-up list has its rows a little closer, on a card outlined like the bonus cards.
constexpr float kPauseRowSpacing = 6.f;
constexpr float kLevelUpRowSpacing = 4.f;
constexpr float kLevelUpOutlineWidth = 8.f;

// Standing: a slow breath, the picture squashing a little from the feet up.
std::shared_ptr<engine::AnimationClip> IdleClip() {
    auto clip = std::make_shared<engine::AnimationClip>("Idle", 1.2f, true);
    clip->AddTrack(AnimatedProperty::Scale, kBodyPath)
        .Key(0.f, Vector3(1.f))
        .Key(0.6f, Vector3(1.05f, 0.95f, 1.f))
        .Key(1.2f, Vector3(1.f));
    // Back to rest from wherever walking left the picture.
    clip->AddTrack(AnimatedProperty::Position, kBodyPath).Key(0.f, Vector3(0.f));
    clip->AddTrack(AnimatedProperty::RotationZ, kBodyPath).Key(0.f, 0.f);
    return clip;
}

// Walking: quick hops with a squash on landing and a waddle.
std::shared_ptr<engine::AnimationClip> MoveClip() {
    auto clip = std::make_shared<engine::AnimationClip>("Move", 0.4f, true);
    clip->AddTrack(AnimatedProperty::Position, kBodyPath)
        .Key(0.f, Vector3(0.f))
        .Key(0.1f, Vector3(0.f, 0.12f, 0.f))
        .Key(0.2f, Vector3(0.f))
        .Key(0.3f, Vector3(0.f, 0.12f, 0.f))
        .Key(0.4f, Vector3(0.f));
    clip->AddTrack(AnimatedProperty::Scale, kBodyPath)
        .Key(0.f, Vector3(1.06f, 0.94f, 1.f))
        .Key(0.1f, Vector3(0.97f, 1.04f, 1.f))
        .Key(0.2f, Vector3(1.06f, 0.94f, 1.f))
        .Key(0.3f, Vector3(0.97f, 1.04f, 1.f))
        .Key(0.4f, Vector3(1.06f, 0.94f, 1.f));
    clip->AddTrack(AnimatedProperty::RotationZ, kBodyPath)
        .Key(0.f, 0.f)
        .Key(0.1f, 6.f)
        .Key(0.2f, 0.f)
        .Key(0.3f, -6.f)
        .Key(0.4f, 0.f);
    return clip;
}

std::shared_ptr<const engine::AnimatorController> PlayerAnimations() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->AddState("Idle", IdleClip());
        made->AddState("Move", MoveClip());
        made->SetDefaultState("Idle");
        return made;
    }();
    return controller;
}

const CharacterDataSO* DefaultCharacter() {
    const auto& characters = ResourcesManager::Characters();
    return characters.empty() ? nullptr : characters.front();
}
}  // namespace

Player& PlayerBuilder::BuildPlayer(MainSceneContext& c) {
    const PlayerData& data = ContentLibrary::Current().Player();
    auto& object = c.scene.CreateGameObject("Player");
    object.tag = "Player";
    object.SetLayer(PhysicsLayers::Player);
    // Player first: a second player removes its object in Player's Awake, and the parts
    // added after it (body, level, health, movement) then never wake for the frame it stays.
    auto& player = object.AddComponent<Player>();

    auto& rig = object.AddComponent<engine::Rigidbody2D>();
    rig.SetBodyType(engine::RigidbodyType2D::Dynamic);
    rig.SetFreezeRotation(true);
    auto& body = object.AddComponent<engine::CircleCollider2D>();
    body.SetRadius(data.colliderRadius);
    body.SetOffset(kBodyOffset);

    object.AddComponent<PlayerLevel>();
    object.AddComponent<PlayerStatsManager>().playerData = DefaultCharacter();
    object.AddComponent<PlayerHealth>().baseMaxHealth = data.baseMaxHealth;
    object.AddComponent<PlayerController>().baseMoveSpeed = data.baseMoveSpeed;
    object.AddComponent<PlayerObjects>();
    player.collider = body;
    BuildLooks(c, player);

    // Drops look for this circle; it carries no behaviour of its own here.
    auto& pickup = c.scene.CreateGameObject("PickupCircle", &object.transform());
    pickup.SetLayer(PhysicsLayers::Player);
    pickup.transform().SetLocalPosition(Vector3(kBodyOffset, 0.f));
    auto& pickupCircle = pickup.AddComponent<engine::CircleCollider2D>();
    pickupCircle.SetRadius(kPickupRadius);
    pickupCircle.SetTrigger(true);
    return player;
}

void PlayerBuilder::BuildLooks(MainSceneContext& c, Player& player) {
    // Character turns to face the way the player steers; Body inside it hops and breathes.
    auto& character = c.scene.CreateGameObject("Character", &player.transform());
    auto& animator = character.AddComponent<engine::Animator>();
    animator.SetController(PlayerAnimations());
    player.gameObject().AddComponent<PlayerAnimator>().animator = animator;

    auto& picture = c.scene.CreateGameObject(kBodyPath, &character.transform());
    auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
    const CharacterDataSO* character0 = DefaultCharacter();
    sprite.sprite = character0 ? character0->Sprite() : "Characters/Gummy Knight";
    sprite.size = {kPictureSize, kPictureSize};
    sprite.pivot = {0.5f, 0.06f};  // the feet stand on the player's position
    // The pictures face right, the facing rule expects a visual that faces left unturned.
    sprite.flipX = true;
    sprite.sortingLayerName = "Player";
    player.playerRenderer = sprite;

    // Under everything that stands on the floor, so it never covers a drop or an enemy.
    auto& ring = c.scene.CreateGameObject("Hero Ring", &player.transform());
    auto& ringSprite = ring.AddComponent<engine::SpriteRenderer>();
    ringSprite.sprite = "Effects/Hero Ring";
    ringSprite.size = kRingSize;
    ringSprite.sortingLayerName = "Default";
}

void PlayerBuilder::Build(MainSceneContext& c) {
    BuildHealthDisplay(c);
    BuildJoystick(c);
    BuildCamera(c);
    BuildPauseStats(c);
    BuildLevelUpStats(c);
}

void PlayerBuilder::BuildHealthDisplay(MainSceneContext& c) {
    // Under the experience bar in the compact strip along the top of the game screen.
    auto& bar = c.ui.Bar("HealthBar", *c.gamePanel, {0.f, 1.f}, {24.f, -74.f}, {420.f, 42.f}, kHealthColor);
    auto& text = c.ui.Label(c.ui.Fill("HealthText", bar.transform()), "", 30.f,
                            engine::TextAnchor::MiddleCenter, UiTheme::text);
    text.bold = true;
    auto* health = c.player->GetComponent<PlayerHealth>();
    health->healthSlider = bar;
    health->healthText = text;
}

void PlayerBuilder::BuildJoystick(MainSceneContext& c) {
    // The zone is the whole game screen under its controls: first child, so every button
    // and bar of the screen lies above it and keeps its presses.
    auto& zone = c.ui.Fill("JoystickZone", *c.gamePanel);
    zone.SetAsFirstSibling();
    c.ui.Background(zone, engine::Color(0.f, 0.f, 0.f, 0.f), 0.f);  // invisible, but takes presses

    auto& outline =
        c.ui.Rect("JoystickOutline", zone, {0.5f, 0.5f}, {0.f, 0.f}, {kOutlineSize, kOutlineSize});
    c.ui.Picture(outline, "UI/Joystick Outline").color.a = kJoystickAlpha;
    auto& knob = c.ui.Rect("JoystickKnob", outline, {0.5f, 0.5f}, {0.f, 0.f}, {kKnobSize, kKnobSize});
    c.ui.Picture(knob, "UI/Joystick Knob").color.a = kJoystickAlpha;
    outline.gameObject().SetActive(false);

    auto& joystick = zone.gameObject().AddComponent<MobileJoystick>();
    joystick.joystickOutline = outline;
    joystick.joystickKnob = knob;
    joystick.moveFactor = kMoveFactor;
    joystick.character = c.player->transform().Find("Character");
    zone.gameObject().AddComponent<engine::EventTrigger>().onPointerDown.AddAuthoredListener(
        engine::IfAlive(&joystick, [](MobileJoystick& stick, const engine::PointerEventData&) {
            stick.ClickedOnJoystickZoneCallback();
        }));
    c.player->GetComponent<PlayerController>()->playerJoystick = joystick;
}

void PlayerBuilder::BuildCamera(MainSceneContext& c) {
    // The controller moves a rig; the camera rests at the rig's centre, so a screen shake
    // can nudge the camera's own local position without fighting the follow.
    auto* camera = c.scene.FindObjectOfType<engine::Camera>(true);
    auto& rig = c.scene.CreateGameObject("Camera Rig");
    rig.transform().SetPosition(Vector3(0.f, 0.f, CameraController::kDepth));
    auto& follow = rig.AddComponent<CameraController>();
    follow.target = c.player->transform();
    follow.minMaxXY = kCameraBounds;
    follow.headroom = kCameraHeadroom;
    if (!camera) return;
    camera->transform().SetParent(&rig.transform(), false);
    camera->transform().SetLocalPosition(Vector3(0.f));
}

void PlayerBuilder::BuildPauseStats(MainSceneContext& c) {
    engine::Transform* pauseRoot = c.pauseCard->parent();
    c.pauseCard->SetAnchoredPosition(kPauseCardPosition);
    RectTransform& card =
        c.ui.Rect("PlayerStats", *pauseRoot, UiTheme::centre, kPauseStatsPosition, kPauseStatsSize);
    c.ui.Background(card, UiTheme::card, UiTheme::cardRadius);
    c.ui.Label(c.ui.Rect("Title", card, UiTheme::top, {0.f, -20.f}, {kPauseStatsSize.x - 60.f, 110.f}),
               "Stats", 72.f, engine::TextAnchor::MiddleCenter, UiTheme::title)
        .bold = true;
    RectTransform& list = c.ui.Rect("PlayerStatContainers", card, UiTheme::top, {0.f, -140.f},
                                    {kPauseStatsSize.x - 80.f, kPauseStatsSize.y - 170.f});
    StatRows(c, card, list, kPauseRowSpacing);
}

void PlayerBuilder::BuildLevelUpStats(MainSceneContext& c) {
    RectTransform& card = c.ui.Rect("PlayerStats", *c.waveTransitionPanel, UiTheme::centre,
                                    kLevelUpStatsPosition, kLevelUpStatsSize);
    c.ui.Background(card, UiTheme::muted, UiTheme::cardRadius).raycastTarget = false;
    c.ui.Background(c.ui.Fill("Face", card, kLevelUpOutlineWidth), UiTheme::card,
                    UiTheme::cardRadius - kLevelUpOutlineWidth)
        .raycastTarget = false;
    constexpr float kTitleSize = 60.f;
    engine::Text& title =
        c.ui.Label(c.ui.Rect("Title", card, UiTheme::top, {0.f, -24.f}, {kLevelUpStatsSize.x - 60.f, 80.f}),
                   "Your Stats", kTitleSize, engine::TextAnchor::MiddleCenter, UiTheme::title);
    title.bold = true;
    title.autoSize = true;
    title.fontSizeMin = kTitleSize * 0.45f;
    title.fontSizeMax = kTitleSize;

    const float rowsHeight =
        static_cast<float>(kAllStats.size()) * (StatContainerPrefab::rowHeight + kLevelUpRowSpacing);
    RectTransform& list = c.ui.Rect("PlayerStatContainers", card, UiTheme::top, {0.f, -112.f},
                                    {kLevelUpStatsSize.x - 70.f, rowsHeight});
    StatRows(c, card, list, kLevelUpRowSpacing);
}

void PlayerBuilder::StatRows(MainSceneContext& c, RectTransform& holder, RectTransform& list, float spacing) {
    StatContainerPrefab::MakeList(list, spacing);
    const engine::Prefab<StatContainer> row = StatContainerPrefab::Make();
    for (size_t i = 0; i < kAllStats.size(); ++i) c.scene.Instantiate(row, &list);
    holder.gameObject().AddComponent<PlayerStatsDisplay>().playerStatContainersParent = list;
}
