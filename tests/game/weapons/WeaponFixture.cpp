/*
 * Prepares the scene the weapon tests share and records what happens in it. Authored numbers
 * become an asset through Asset, which stores it in the fixture; AddWeapon turns that asset into a
 * live weapon, and AddEnemy supplies something for it to hit. The listeners connected in the
 * constructor copy each report into hits and weaponHits for the tests to read. SoundPlays stands
 * apart: it compares an audio source's state from one Sample to the next.
 */
#include "tests/game/weapons/WeaponFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arena/PhysicsLayers.h"
#include "game/audio/AudioManager.h"
#include "game/menu/SettingsManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerStatsManager.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponPrefab.h"

WeaponFixture::WeaponFixture() {
    PhysicsLayers::Setup();
    h.scene().CreateGameObject("Player").AddComponent<Player>();
    // The event belongs to the class, not to one enemy, so a single connection covers enemies
    // added later. The connection members are declared last and so are destroyed before the
    // vectors these listeners write to.
    hitConnection_ =
        Enemy::onDamageTaken.Connect([this](int damage, engine::Vector2 position, bool critical) {
            hits.push_back({damage, position, critical});
        });
    weaponHitConnection_ = Weapon::onEnemyHit.Connect([this](const WeaponDataSO& weapon, int damage) {
        weaponHits.push_back({weapon.Name(), damage});
    });
}

WeaponDataSO::Authored WeaponFixture::Sword() {
    WeaponDataSO::Authored a;
    a.Name = "Sword";
    a.Sprite = "Weapons/Candy Cane Sword";
    a.PurchasePrice = 10;
    a.RecyclePrice = 4;
    a.Prefab.name = "MeleeWeapon";
    a.Prefab.kind = WeaponKind::Melee;
    a.Prefab.size = 1.2f;
    a.Prefab.hitBox = {0.5f, 1.2f, 0.8f};
    a.attack = 10.f;
    a.attackSpeed = 1.f;
    a.criticalChance = 0.f;
    a.criticalPercent = 2.f;
    a.range = 2.5f;
    return a;
}

WeaponDataSO::Authored WeaponFixture::Pistol() {
    // Prices, size and critical values carry over from the sword, so changing them there changes
    // the pistol too.
    WeaponDataSO::Authored a = Sword();
    a.Name = "Pistol";
    a.Sprite = "Weapons/Jelly Bean Pistol";
    a.Prefab.name = "RangeWeapon";
    a.Prefab.kind = WeaponKind::Range;
    a.Prefab.bullet = {"Bullets/Jelly Bean", 14.f, 0.12f};
    a.attack = 5.f;
    a.attackSpeed = 2.f;
    a.range = 5.f;
    return a;
}

const WeaponDataSO& WeaponFixture::Asset(WeaponDataSO::Authored authored) {
    // Growing a deque at its end leaves the existing elements in place, so references handed out
    // earlier stay valid as a test adds more assets.
    return assets_.emplace_back(std::move(authored));
}

Enemy& WeaponFixture::AddEnemy(engine::Vector2 position, float radius, int health) {
    engine::Scene::BuildScope build(h.scene());
    auto& object = h.scene().CreateGameObject("Enemy");
    object.SetLayer(PhysicsLayers::Enemy);
    object.transform().SetPosition(position);
    object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& body = object.AddComponent<engine::CircleCollider2D>();
    body.SetRadius(radius);
    body.SetTrigger(true);
    auto& enemy = object.AddComponent<Enemy>();
    enemy.maxHealth = health;
    enemy.collider = body;
    return enemy;
}

Weapon& WeaponFixture::AddWeapon(const WeaponDataSO& data, engine::Vector2 position, int level) {
    Weapon& weapon = h.scene().Instantiate(WeaponPrefab::Make(data), engine::ToVector3(position));
    weapon.UpgradeTo(level);
    return weapon;
}

PlayerStatsManager& WeaponFixture::AddStats(const CharacterDataSO::Authored& character) {
    // The manager keeps a pointer to this element, so it too needs a container that does not move
    // its elements.
    const CharacterDataSO& data = characters_.emplace_back(character);
    engine::Scene::BuildScope build(h.scene());
    auto& manager = h.scene().CreateGameObject("Stats").AddComponent<PlayerStatsManager>();
    manager.playerData = &data;
    return manager;
}

void WeaponFixture::Move(Enemy& enemy, engine::Vector2 position) { enemy.transform().SetPosition(position); }

void WeaponFixture::SetSoundEffects(bool on) {
    if (!AudioManager::instance) h.scene().CreateGameObject("AudioManager").AddComponent<AudioManager>();
    SettingsManager::onSFXStateChanged.Invoke(on);
}

SoundPlays::SoundPlays(const engine::AudioSource& watched)
    : source(watched), wasPlaying_(watched.isPlaying()), lastTime_(watched.time()) {}

void SoundPlays::Sample() {
    // A clip last seen at 0.3 s and now at 0.0 s was restarted, although it never stopped playing
    // in between.
    if (source.isPlaying() && (!wasPlaying_ || source.time() < lastTime_)) {
        ++count;
        pitches.push_back(source.pitch);
    }
    // Stored even when nothing plays, so that the next start from silence counts.
    wasPlaying_ = source.isPlaying();
    lastTime_ = source.time();
}
