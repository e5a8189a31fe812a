/*
 * Turns one enemy's fields into an EnemyData. Parse reads the fields common to all kinds and
 * leaves the rest to ParseKind, which looks up the kind from "Prefab" and then either reads or
 * refuses the bullet and boss fields. A failed read leaves a fallback in the struct and parsing
 * goes on, so one pass can meet several faults. A returned value is therefore no sign that the
 * file was good.
 */
#include "game/content/EnemyParser.h"

#include "game/content/ContentRules.h"

namespace {

using Bounds = ContentFields::Bounds;

EnemyData::Bullet ParseBullet(ContentFields& fields) {
    EnemyData::Bullet bullet;
    // With no usable "bullet" object the default bullet goes back at once, as there is nothing
    // inside to read.
    std::optional<ContentFields> part = fields.Object("bullet");
    if (!part) return bullet;
    bullet.sprite = part->Sprite("sprite").value_or("");
    bullet.moveSpeed =
        part->Number("moveSpeed", Bounds::AboveUpTo(0, ContentRules::kMaxBulletSpeed)).value_or(0.f);
    bullet.angularSpeed = part->Number("angularSpeed", Bounds::Between(-3600, 3600)).value_or(0.f);
    bullet.radius = part->Number("radius", Bounds::AboveUpTo(0, ContentRules::kMaxBodyRadius)).value_or(0.f);
    // This must follow the reads above, since it reports whatever they did not ask for inside the
    // bullet object.
    part->RejectUnknown();
    return bullet;
}

void ParseBoss(ContentFields& fields, EnemyData& data) {
    data.maxIdleDuration = fields.Number("maxIdleDuration", Bounds::Between(1, 60)).value_or(1.f);
    data.attackShots = fields.Integer("attackShots", Bounds::Between(1, 64)).value_or(1);
    data.attackShotInterval = fields.Number("attackShotInterval", Bounds::AboveUpTo(0, 5)).value_or(0.f);
}

// One list serves both uses in ParseKind, ignoring and rejecting, so a new boss field must be
// added here as well as in ParseBoss.
constexpr const char* kBossFields[] = {"maxIdleDuration", "attackShots", "attackShotInterval"};

// The fields that belong to the template's kind.
void ParseKind(ContentFields& fields, EnemyData& data) {
    const std::optional<std::string> name = fields.String("Prefab");
    // The name is tested first because TryGetKind needs it; an absent name skips the
    // unknown-template message below.
    if (!name || !EnemyData::TryGetKind(*name, data.kind)) {
        if (name) fields.Problem("Prefab", ContentRules::UnknownTemplate(*name, EnemyData::KnownTemplates()));
        // Without a known kind its own fields cannot be judged; do not report them twice.
        fields.Ignore("bullet");
        for (const char* key : kBossFields) fields.Ignore(key);
        return;
    }
    data.Prefab = *name;
    // A boss takes the else branch too, so it gets a bullet here and its own fields in the next
    // test.
    if (data.kind == EnemyKind::Melee) {
        fields.RejectIfPresent("bullet", "a MeleeEnemy does not shoot");
    } else {
        data.bullet = ParseBullet(fields);
    }
    if (data.kind == EnemyKind::Boss) {
        ParseBoss(fields, data);
    } else {
        for (const char* key : kBossFields) fields.RejectIfPresent(key, "only Zoomby has it");
    }
}

}  // namespace

std::optional<EnemyData> EnemyParser::Parse(ContentFields& fields) {
    EnemyData data;
    data.Name = fields.String("Name").value_or("");
    ParseKind(fields, data);
    data.Sprite = fields.Sprite("Sprite").value_or("");
    data.size = fields.Number("size", Bounds::AboveUpTo(0, ContentRules::kMaxSpriteSize)).value_or(0.f);
    data.maxHealth = fields.Integer("maxHealth", Bounds::Between(1, 1000000)).value_or(1);
    data.colliderRadius =
        fields.Number("colliderRadius", Bounds::AboveUpTo(0, ContentRules::kMaxBodyRadius)).value_or(0.f);
    data.playerDetectionRadius =
        fields.Number("playerDetectionRadius", Bounds::AboveUpTo(0, ContentRules::kMaxReach)).value_or(0.f);
    // Zero is accepted here, so an enemy may stand still, and likewise a damage of 0 below.
    data.moveSpeed = fields.Number("moveSpeed", Bounds::Between(0, 20)).value_or(0.f);
    data.damage = fields.Integer("damage", Bounds::Between(0, 10000)).value_or(0);
    // Strikes or shots wait 1 / attackFrequency seconds.
    data.attackFrequency = fields.Number("attackFrequency", Bounds::AboveUpTo(0, 30)).value_or(0.f);
    data.particleColors = fields.ColorList("particleColors", 32).value_or(std::vector<engine::Color>{});
    // Asking Has first keeps the field optional: Bool is called only when the field is there, and
    // a missing one leaves the struct's own default.
    if (fields.Has("gizmos")) {
        data.gizmos = fields.Bool("gizmos").value_or(false);
    } else {
        fields.Ignore("gizmos");
    }
    return data;
}
