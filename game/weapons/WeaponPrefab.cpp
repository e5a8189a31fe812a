/*
 * Turns a weapon's data asset into templates, functions that create the objects, colliders and
 * pictures in code when a copy is wanted. Make picks the melee or the range builder by the asset's
 * kind, and both builders draw on the same helpers for child parts, pictures, shared fields and
 * the animator. The range builder also calls MakeBullet and stores the resulting template on the
 * weapon. A weapon template refers back to its asset, whereas a bullet template carries its own
 * shot values.
 */
#include "game/weapons/WeaponPrefab.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/PhysicsLayers.h"
#include "game/content/WeaponAnimations.h"
#include "game/stats/WeaponDataSO.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/MeleeWeapon.h"
#include "game/weapons/RangeWeapon.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

// Weapon pictures point right with the grip at the left; turned a quarter they point along
// the weapon's up axis, the direction it aims.
constexpr float kPictureTurn = 90.f;
// A share of the picture's size: 0.08 of the way in from the left edge and half way up, so the
// picture turns about the grip.
constexpr Vector2 kGripPivot{0.08f, 0.5f};
// Where the muzzle is, as a share of the weapon's drawn length.
constexpr float kMuzzleShare = 0.9f;
// Bullet pictures have some air around the shot.
constexpr float kBulletPictureShare = 2.8f;
// Smallest drawn size of a bullet; it takes over for radii below 0.1, where the share above gives
// less than 0.28.
constexpr float kMinBulletPicture = 0.28f;
// Alpha is 0, so the trail is unseen at rest.
constexpr engine::Color kTrailTint{1.f, 0.45f, 0.7f, 0.f};

GameObject& Child(Scene& scene, GameObject& parent, const char* path) {
    // Paths name nested parts ("Blade/Sprite"); the last segment is the object's name.
    const std::string full(path);
    // In "Blade/Sprite" the last slash is at index 5, so the name starts at 6 and reads "Sprite".
    // A path without a slash is used whole. The path gives only the name; the parent argument
    // decides where the object hangs.
    const size_t slash = full.rfind('/');
    return scene.CreateGameObject(slash == std::string::npos ? full : full.substr(slash + 1),
                                  &parent.transform());
}

SpriteRenderer& Picture(GameObject& object, const std::string& sprite, Vector2 size, const char* layer) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.sortingLayerName = layer;
    return renderer;
}

void AddWeaponPicture(Scene& scene, GameObject& part, const char* path, const WeaponDataSO& data) {
    GameObject& picture = Child(scene, part, path);
    picture.transform().SetLocalEulerAngles({0.f, 0.f, kPictureTurn});
    // One size serves both axes, so the picture is drawn in a square.
    const float size = data.Prefab().size;
    Picture(picture, data.Sprite(), {size, size}, "Weapons").pivot = kGripPivot;
}

void AddAnimator(GameObject& root, Weapon& weapon, const WeaponDataSO& data) {
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(WeaponAnimations::Controller(data.Prefab().kind));
    weapon.animator = animator;
}

void CommonFields(Weapon& weapon, const WeaponDataSO& data) {
    weapon.weaponData = &data;
    weapon.aimLerp = data.Prefab().aimLerp;
    // A mask has one bit per layer, so the layer number is shifted into place: a layer numbered 3
    // would give 8.
    weapon.enemyMask = 1 << PhysicsLayers::Enemy;
}

Weapon& BuildMelee(Scene& scene, const WeaponDataSO& data) {
    const WeaponTemplate& prefab = data.Prefab();
    GameObject& root = scene.CreateGameObject(data.Name());
    auto& weapon = root.AddComponent<MeleeWeapon>();
    CommonFields(weapon, data);

    // Parent of the picture, the trail and the hit box, so moving this one object carries all
    // three through a swing.
    GameObject& blade = Child(scene, root, WeaponTemplate::bladePart);
    AddWeaponPicture(scene, blade, WeaponTemplate::bladeSpritePart, data);

    GameObject& trail = Child(scene, blade, WeaponTemplate::trailPart);
    trail.transform().SetLocalPosition({0.f, prefab.hitBox.offset, 0.f});
    // A square half as long again as the hit box's longer side: a box 0.4 wide and 1 high gets a
    // trail of 1.5.
    const float trailSize = std::max(prefab.hitBox.height, prefab.hitBox.width) * 1.5f;
    SpriteRenderer& trailPicture = Picture(trail, "Effects/Slash", {trailSize, trailSize}, "Effects");
    // Tinted so the white slash reads on the pale floor; the swing fades it in and out.
    trailPicture.color = kTrailTint;

    GameObject& hit = Child(scene, blade, WeaponTemplate::hitDetectionPart);
    hit.transform().SetLocalPosition({0.f, prefab.hitBox.offset, 0.f});
    auto& box = hit.AddComponent<engine::BoxCollider2D>();
    box.SetSize({prefab.hitBox.width, prefab.hitBox.height});
    box.SetTrigger(true);
    // Only its size counts: out of the physics world it can never push or touch anything.
    box.SetEnabled(false);
    // A disabled collider reports no contacts, so the weapon is handed the box's centre and its
    // size instead.
    weapon.hitDetectionTransform = hit.transform();
    weapon.hitCollider = box;

    AddAnimator(root, weapon, data);
    return weapon;
}

Weapon& BuildRange(Scene& scene, const WeaponDataSO& data) {
    const float size = data.Prefab().size;
    GameObject& root = scene.CreateGameObject(data.Name());
    auto& weapon = root.AddComponent<RangeWeapon>();
    CommonFields(weapon, data);

    GameObject& body = Child(scene, root, WeaponTemplate::bodyPart);
    AddWeaponPicture(scene, body, WeaponTemplate::bodySpritePart, data);
    GameObject& flash = Child(scene, body, WeaponTemplate::flashPart);
    // The flash and the shooting point use the same height: a size of 1 puts both 0.9 up the
    // aiming axis while the body is at rest.
    flash.transform().SetLocalPosition({0.f, size * kMuzzleShare, 0.f});
    SpriteRenderer& flashPicture =
        Picture(flash, "Effects/Bullet Player", {size * 0.5f, size * 0.5f}, "Effects");
    // Only the alpha is cleared; the flash object stays active and keeps its other colour values.
    flashPicture.color.a = 0.f;
    weapon.muzzleFlash = flashPicture;

    // A child of the root and not of the body, so the body's recoil does not shift the point where
    // bullets appear.
    GameObject& muzzle = Child(scene, root, WeaponTemplate::shootingPointPart);
    muzzle.transform().SetLocalPosition({0.f, size * kMuzzleShare, 0.f});
    weapon.shootingPoint = muzzle.transform();
    // Made once for each weapon copy, not for each shot.
    weapon.bulletPrefab = WeaponPrefab::MakeBullet(data);

    AddAnimator(root, weapon, data);
    return weapon;
}

}  // namespace

engine::Prefab<Weapon> WeaponPrefab::Make(const WeaponDataSO& weaponData) {
    // Only the asset's address goes into the template, so each copy is built from the values the
    // asset has at that moment.
    const WeaponDataSO* data = &weaponData;
    return engine::Prefab<Weapon>([data](Scene& scene) -> Weapon& {
        // Any kind other than Melee is built as a range weapon.
        return data->Prefab().kind == WeaponKind::Melee ? BuildMelee(scene, *data) : BuildRange(scene, *data);
    });
}

engine::Prefab<Bullet> WeaponPrefab::MakeBullet(const WeaponDataSO& weaponData) {
    // Taken by value, so later changes to the asset's shot settings do not reach bullets made from
    // this template.
    const WeaponTemplate::Bullet shot = weaponData.Prefab().bullet;
    return engine::Prefab<Bullet>([shot](Scene& scene) -> Bullet& {
        GameObject& object = scene.CreateGameObject("Bullet");
        object.SetLayer(PhysicsLayers::PlayerBullet);
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Dynamic);
        // Physics moves the body but may not spin it.
        body.SetFreezeRotation(true);
        auto& circle = object.AddComponent<engine::CircleCollider2D>();
        circle.SetRadius(shot.radius);
        // A trigger reports overlaps without a collision response, so a shot does not shove what
        // it meets.
        circle.SetTrigger(true);
        // A radius of 0.2 gives a picture of 0.56; a radius of 0.05 gives 0.14, which is raised to
        // 0.28. The collider keeps the true radius either way.
        const float picture = std::max(shot.radius * kBulletPictureShare, kMinBulletPicture);
        Picture(object, shot.sprite, {picture, picture}, "Bullets");
        auto& bullet = object.AddComponent<Bullet>();
        bullet.moveSpeed = shot.moveSpeed;
        bullet.enemyMask = 1 << PhysicsLayers::Enemy;
        return bullet;
    });
}
