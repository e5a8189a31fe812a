/*
 * Reads a weapon's fields into WeaponDataSO::Authored and records problems on the way instead of
 * stopping at the first. The template comes before the animations, because its kind decides which
 * part of the file applies and which state machine is loaded. Parse returns a value even after
 * problems, so the recorded problems tell whether the weapon is usable.
 */
#include "game/content/WeaponParser.h"

#include "game/content/ContentRules.h"

namespace {

using Bounds = ContentFields::Bounds;

WeaponTemplate::HitBox ParseHitBox(ContentFields& fields) {
    WeaponTemplate::HitBox hitBox;
    std::optional<ContentFields> box = fields.Object("hitBox");
    if (!box) return hitBox;
    hitBox.width = box->Number("width", Bounds::AboveUpTo(0, ContentRules::kMaxSpriteSize)).value_or(0.f);
    hitBox.height = box->Number("height", Bounds::AboveUpTo(0, ContentRules::kMaxSpriteSize)).value_or(0.f);
    // The offset may be negative, which puts the box on the other side of the weapon along its up
    // axis.
    hitBox.offset =
        box->Number("offset", Bounds::Between(-ContentRules::kMaxSpriteSize, ContentRules::kMaxSpriteSize))
            .value_or(0.f);
    box->RejectUnknown();
    return hitBox;
}

WeaponTemplate::Bullet ParseBullet(ContentFields& fields) {
    WeaponTemplate::Bullet bullet;
    std::optional<ContentFields> part = fields.Object("bullet");
    if (!part) return bullet;
    bullet.sprite = part->Sprite("sprite").value_or("");
    // Zero lies outside the range allowed for speed and radius, so a zero in either means that the
    // value was not read.
    bullet.moveSpeed =
        part->Number("moveSpeed", Bounds::AboveUpTo(0, ContentRules::kMaxBulletSpeed)).value_or(0.f);
    bullet.radius = part->Number("radius", Bounds::AboveUpTo(0, ContentRules::kMaxBodyRadius)).value_or(0.f);
    part->RejectUnknown();
    return bullet;
}

// The template name, its kind and the part of the file that belongs to that kind; false when
// the kind is unknown.
bool ParseTemplate(ContentFields& fields, WeaponTemplate& prefab) {
    prefab.aimLerp = fields.Number("aimLerp", Bounds::AboveUpTo(0, 100)).value_or(0.f);
    prefab.size = fields.Number("size", Bounds::AboveUpTo(0, ContentRules::kMaxSpriteSize)).value_or(0.f);
    const std::optional<std::string> name = fields.String("Prefab");
    // An unread name and an unknown one both leave kind empty, but only the unknown one has a name
    // to quote in the problem below.
    const std::optional<WeaponKind> kind = name ? WeaponTemplate::KindOf(*name) : std::nullopt;
    if (!kind) {
        if (name)
            fields.Problem("Prefab", ContentRules::UnknownTemplate(*name, WeaponTemplate::KnownNames()));
        // Without a known kind the template's part cannot be judged; do not report it twice.
        fields.Ignore("hitBox");
        fields.Ignore("bullet");
        return false;
    }
    prefab.name = *name;
    prefab.kind = *kind;
    // Only the part of this kind is read; the other must be absent, and its struct keeps its
    // defaults.
    if (*kind == WeaponKind::Melee) {
        prefab.hitBox = ParseHitBox(fields);
        fields.RejectIfPresent("bullet", "only a RangeWeapon has a bullet");
    } else {
        prefab.bullet = ParseBullet(fields);
        fields.RejectIfPresent("hitBox", "only a MeleeWeapon has a hit box");
    }
    return true;
}

}  // namespace

std::optional<WeaponDataSO::Authored> WeaponParser::Parse(ContentFields& fields,
                                                          WeaponAnimationSet& animations) {
    WeaponDataSO::Authored authored;
    authored.Name = fields.String("Name").value_or("");
    authored.Sprite = fields.Sprite("Sprite").value_or("");
    ContentRules::ReadPrices(fields, "PurchasePrice", authored.PurchasePrice, authored.RecyclePrice);
    authored.AttackSound = fields.Sound("AttackSound").value_or("");
    authored.AnimatorOverride = fields.OptionalString("AnimatorOverride", "");
    const bool knownTemplate = ParseTemplate(fields, authored.Prefab);
    // The template's animations, and the override set that replaces some of their clips, can
    // only be judged once the template is known.
    if (knownTemplate) {
        // The file is read for the first weapon of a kind only. If it is broken, each weapon of
        // that kind gets the same error at its own Prefab field.
        const auto& controller = animations.LoadController(authored.Prefab.kind);
        if (!controller.value) {
            fields.Problem("Prefab", controller.error);
        } else if (!authored.AnimatorOverride.empty()) {
            // This is reached only with a working controller; otherwise the set would just repeat
            // the controller's error under a second field.
            const auto& overrides = animations.LoadOverride(authored.AnimatorOverride, authored.Prefab.kind);
            if (!overrides.value) fields.Problem("AnimatorOverride", overrides.error);
        }
    }
    if (fields.Has("starter")) authored.starter = fields.Bool("starter").value_or(false);
    // An attack of 0 is allowed, but attackSpeed must be above 0 because it is a divisor: the
    // upper limit of 30 gives a wait of about 0.033 seconds.
    authored.attack = fields.Number("attack", Bounds::Between(0, 100000)).value_or(0.f);
    // The weapon waits 1 / attackSpeed seconds between attacks.
    authored.attackSpeed = fields.Number("attackSpeed", Bounds::AboveUpTo(0, 30)).value_or(0.f);
    authored.criticalChance = fields.Number("criticalChance", Bounds::Between(0, 100)).value_or(0.f);
    authored.criticalPercent = fields.Number("criticalPercent", Bounds::Between(1, 100)).value_or(0.f);
    authored.range = fields.Number("range", Bounds::AboveUpTo(0, ContentRules::kMaxReach)).value_or(0.f);
    return authored;
}
