/*
 * Turns an enemy kind's data into templates whose build step assembles the objects, components and
 * references of one enemy or bullet. Make picks a builder by kind; each builder calls BuildCommon
 * for the root, picture and marker, adds movement or an attack as the kind needs, then the
 * behaviour, and lets Wire hand that behaviour its parts. The order matters, because Wire looks up
 * children and components that must already exist. Shooting kinds also carry a bullet template
 * from MakeBullet, and the boss gets a separate canvas for its bar.
 */
#include "game/enemies/EnemyTemplates.h"

#include <algorithm>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/arena/PhysicsLayers.h"
#include "game/enemies/BossAnimations.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyMovement.h"
#include "game/enemies/HealthBarFollower.h"
#include "game/enemies/MeleeEnemy.h"
#include "game/enemies/RangeEnemy.h"
#include "game/enemies/RangeEnemyAttack.h"
#include "game/enemies/Zoomby.h"
#include "game/stats/EnemyData.h"
#include "game/widgets/UiFactory.h"
#include "game/widgets/UiTheme.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;

// The marker is drawn a little wider than the enemy it announces.
constexpr float kMarkerScale = 1.15f;
// Bullet pictures are drawn larger than their trigger circle (the glow around the drop).
constexpr float kBulletPictureScale = 2.8f;
// Where the bullets leave a shooter, as a share of its drawn size (its mouth faces right).
constexpr Vector2 kMouth{0.3f, 0.05f};
// Canvas order of the boss bars: over the game's canvas, so the bar of a boss near the top of
// the view shows over the game screen's bars (a pause hides it, HealthBarFollower).
constexpr int kBossBarCanvasOrder = 1;
constexpr Vector2 kBossBarSize{300.f, 40.f};

engine::SpriteRenderer& AddPicture(GameObject& object, const std::string& sprite, float size,
                                   const std::string& layer) {
    auto& picture = object.AddComponent<engine::SpriteRenderer>();
    picture.sprite = sprite;
    picture.size = {size, size};
    picture.sortingLayerName = layer;
    return picture;
}

// A kinematic trigger body: enemies and bullets move by code or velocity, never blocked.
engine::CircleCollider2D& AddTriggerBody(GameObject& object, float radius, int layer) {
    object.SetLayer(layer);
    object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& collider = object.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(radius);
    collider.SetTrigger(true);
    return collider;
}

void SetUpBurst(engine::ParticleSystem& burst, const EnemyData& kind, engine::Color color) {
    burst.playOnEnable = true;
    // The count grows with the drawn size but stays between 10 and 48: size 2 gives 28, size 0.5
    // gives 7 and is raised to 10, size 4 gives 56 and is cut to 48.
    burst.burstCount = std::clamp(static_cast<int>(kind.size * 14.f), 10, 48);
    burst.duration = 0.f;
    burst.startLifetime = {0.35f, 0.75f};
    burst.startSpeed = {1.5f * kind.size, 4.f * kind.size};
    burst.startSize = {0.1f * kind.size, 0.22f * kind.size};
    burst.shapeRadius = kind.colliderRadius * 0.5f;
    burst.startColor = color;
    burst.endColor = color.WithAlpha(0.f);
    burst.endSizeFactor = 0.3f;
    burst.gravity = {0.f, -3.f};
    burst.sortingLayerName = "Effects";
}

// The death burst: one system per authored colour, under an inactive object that plays
// them all when the enemy dies. The first removes the object once its particles are gone.
engine::ParticleSystem& BuildParticles(Scene& scene, engine::Transform& parent, const EnemyData& kind) {
    auto& object = scene.CreateGameObject("Pass Away Particles", &parent);
    // Switched off before the systems are added, because they have playOnEnable set and would
    // otherwise burst while the enemy is still being built.
    object.SetActive(false);
    const std::vector<engine::Color>& colors = kind.particleColors;
    auto& main = object.AddComponent<engine::ParticleSystem>();
    // A kind without colours still gets one white system, so Wire has something to store in
    // passAwayParticles. Three colours give this system plus two children.
    SetUpBurst(main, kind, colors.empty() ? engine::Color::white() : colors.front());
    main.startLifetime.max += 0.1f;  // outlives the other colours' particles
    main.stopAction = engine::ParticleSystem::StopAction::Destroy;
    for (size_t i = 1; i < colors.size(); ++i) {
        // As children of the first system's object, these are switched on together with it and go
        // when it is destroyed.
        auto& part = scene.CreateGameObject("Pass Away Particles " + std::to_string(i), &object.transform());
        SetUpBurst(part.AddComponent<engine::ParticleSystem>(), kind, colors[i]);
    }
    return main;
}

// The parts every enemy has; returns the root, not yet carrying its behaviour.
GameObject& BuildCommon(Scene& scene, const EnemyData& kind) {
    auto& root = scene.CreateGameObject(kind.Name);
    auto& collider = AddTriggerBody(root, kind.colliderRadius, PhysicsLayers::Enemy);
    collider.SetEnabled(false);  // on once the spawn marker has pulsed
    auto& body = scene.CreateGameObject("Body", &root.transform());
    // The picture starts hidden and the marker shown, so a new enemy first appears as its marker
    // alone. Wire finds both children by these exact names.
    AddPicture(body, kind.Sprite, kind.size, "Enemies").SetEnabled(false);
    auto& marker = scene.CreateGameObject("Spawn Indicator", &root.transform());
    AddPicture(marker, EnemyTemplates::kSpawnMarkerSprite, kind.size * kMarkerScale, "Drops");
    return root;
}

// Copies the shared numbers and stores the references the base class works with. The results of
// Find and GetComponent are used without a check, so BuildCommon must have made the root, and a
// child renamed there has to be renamed here as well.
void Wire(Enemy& enemy, const EnemyData& kind) {
    GameObject& root = enemy.gameObject();
    engine::Transform& t = root.transform();
    enemy.maxHealth = kind.maxHealth;
    enemy.playerDetectionRadius = kind.playerDetectionRadius;
    enemy.gizmos = kind.gizmos;
    enemy.renderer = *t.Find("Body")->gameObject().GetComponent<engine::SpriteRenderer>();
    enemy.spawnIndicator = *t.Find("Spawn Indicator")->gameObject().GetComponent<engine::SpriteRenderer>();
    enemy.collider = *root.GetComponent<engine::CircleCollider2D>();
    enemy.passAwayParticles = BuildParticles(root.scene(), t, kind);
}

// The point is a child of the root, so it moves with the shooter and changes sides when RangeEnemy
// flips the root's x scale: a point at x 0.6 then lies at -0.6.
RangeEnemyAttack& AddAttack(GameObject& root, const EnemyData& kind, Vector2 shootingPoint) {
    auto& point = root.scene().CreateGameObject("Shooting Point", &root.transform());
    point.transform().SetLocalPosition(Vector3(shootingPoint, 0.f));
    auto& attack = root.AddComponent<RangeEnemyAttack>();
    attack.shootingPoint = point.transform();
    attack.bulletPrefab = EnemyTemplates::MakeBullet(kind);
    attack.damage = kind.damage;
    attack.attackFrequency = kind.attackFrequency;
    return attack;
}

// Used for melee and range enemies. The boss gets no EnemyMovement, as Zoomby moves itself with
// its own moveSpeed.
void AddMovement(GameObject& root, const EnemyData& kind) {
    root.AddComponent<EnemyMovement>().moveSpeed = kind.moveSpeed;
}

Enemy& BuildMelee(Scene& scene, const EnemyData& kind) {
    GameObject& root = BuildCommon(scene, kind);
    AddMovement(root, kind);
    auto& enemy = root.AddComponent<MeleeEnemy>();
    enemy.damage = kind.damage;
    enemy.attackFrequency = kind.attackFrequency;
    Wire(enemy, kind);
    return enemy;
}

Enemy& BuildRange(Scene& scene, const EnemyData& kind) {
    GameObject& root = BuildCommon(scene, kind);
    AddMovement(root, kind);
    AddAttack(root, kind, kMouth * kind.size);
    auto& enemy = root.AddComponent<RangeEnemy>();
    Wire(enemy, kind);
    return enemy;
}

// The boss's bar floats above it on a canvas of its own.
void BuildBossBar(Scene& scene, Zoomby& boss, const EnemyData& kind) {
    // A root object rather than a child of the boss, so destroying the boss does not take it
    // along; HealthBarFollower removes it once its target is gone.
    auto& canvasObject = scene.CreateGameObjectWith<engine::RectTransform>(kind.Name + " Health Bar");
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = kBossBarCanvasOrder;
    UiFactory ui(scene);
    engine::Slider& bar = ui.Bar("Health Bar", canvasObject.transform(), {0.f, 0.f}, {0.f, 0.f}, kBossBarSize,
                                 UiTheme::primary);
    auto* rect = bar.gameObject().GetComponent<engine::RectTransform>();
    // The follower places the bar by its centre and clamps with half its size, which is right only
    // with a centred pivot.
    rect->SetPivot({0.5f, 0.5f});
    engine::Text& text = ui.Label(ui.Fill("Health Text", bar.transform()), "", 28.f,
                                  engine::TextAnchor::MiddleCenter, UiTheme::text);
    text.bold = true;
    text.raycastTarget = false;
    auto& follower = canvasObject.AddComponent<HealthBarFollower>();
    follower.target = boss.transform();
    follower.bar = *rect;
    // Slightly more than half the drawn size, so the bar's centre clears the top of the picture:
    // at size 4 the picture reaches 2 up and the bar sits at 2.2.
    follower.worldOffset = {0.f, kind.size * 0.55f};
    boss.healthBar = bar;
    boss.healthText = text;
}

// Zoomby's Awake hides healthBar and registers animation events on animator, so both references
// must be set before it runs.
Enemy& BuildBoss(Scene& scene, const EnemyData& kind,
                 const std::shared_ptr<const engine::AnimatorController>& clips) {
    GameObject& root = BuildCommon(scene, kind);
    AddAttack(root, kind, {0.f, 0.f});
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(clips);
    auto& boss = root.AddComponent<Zoomby>();
    boss.animator = animator;
    boss.maxIdleDuration = kind.maxIdleDuration;
    boss.moveSpeed = kind.moveSpeed;
    Wire(boss, kind);
    BuildBossBar(scene, boss, kind);
    return boss;
}

}  // namespace

engine::Prefab<EnemyBullet> EnemyTemplates::MakeBullet(const EnemyData& data) {
    const EnemyData* kind = &data;
    return engine::Prefab<EnemyBullet>([kind](Scene& scene) -> EnemyBullet& {
        auto& root = scene.CreateGameObject(kind->Name + " Bullet");
        AddTriggerBody(root, kind->bullet.radius, PhysicsLayers::EnemyBullet);
        // A radius of 0.25 gives a picture 0.7 wide over a trigger circle 0.5 across.
        AddPicture(root, kind->bullet.sprite, kind->bullet.radius * kBulletPictureScale, "Bullets");
        auto& bullet = root.AddComponent<EnemyBullet>();
        bullet.moveSpeed = kind->bullet.moveSpeed;
        bullet.angularSpeed = kind->bullet.angularSpeed;
        return bullet;
    });
}

engine::Prefab<Enemy> EnemyTemplates::Make(const EnemyData& data) {
    const EnemyData* kind = &data;
    std::shared_ptr<const engine::AnimatorController> clips;
    // Built once per template and shared by the bosses it makes; for other kinds the pointer stays
    // null and is not used.
    if (kind->kind == EnemyKind::Boss) clips = BossAnimations::Make(data);
    return engine::Prefab<Enemy>([kind, clips](Scene& scene) -> Enemy& {
        switch (kind->kind) {
            case EnemyKind::Range: return BuildRange(scene, *kind);
            case EnemyKind::Boss: return BuildBoss(scene, *kind, clips);
            case EnemyKind::Melee: break;
        }
        return BuildMelee(scene, *kind);
    });
}
