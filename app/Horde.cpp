/*
 * Turns the running main scene into a repeatable load. Raise finds the wave manager, starts an
 * empty wave, arms the player, then places enemies and drops, stopping at the first step that
 * fails without undoing the earlier ones. Positions come from one seeded generator, so adding or
 * reordering draws changes the placement that follows. Raise has to succeed before the counts are
 * asked for, because they use the wave manager and the player without checking them.
 */
#include "app/Horde.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/arena/Constants.h"
#include "game/arena/PhysicsLayers.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ResourcesManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/flow/GameManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerStatsManager.h"
#include "game/stats/EnemyData.h"
#include "game/stats/Stat.h"
#include "game/stats/WeaponDataSO.h"
#include "game/waves/WaveManager.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 1.f / 60.f;
// Shooting range of the Sour Spitter is 6: they stand between these distances.
constexpr float kSpitterMinDistance = 2.5f;
constexpr float kSpitterMaxDistance = 5.5f;
// No drop lies this close to the player: it would be picked up at once.
constexpr float kDropClearance = 5.f;
constexpr int kUnkillable = 1'000'000'000;
constexpr float kHugeMaxHealth = 1e7f;

}  // namespace

void Horde::Frame() { engine_.RunFrame(kFrame); }

bool Horde::Raise(int enemies) {
    waves_ = engine_.scene().FindObjectOfType<WaveManager>();
    if (!waves_ || !GameManager::instance || !Player::instance) return false;
    // The || chain fixes the order of work. Exactly six weapons must be carried, counting those
    // the player had before, so five or seven end the setup here.
    if (!StartRun() || ArmPlayer() != 2 * kWeaponsPerKind || !PlaceEnemies(enemies)) return false;
    // Integer division: 101 enemies give 50 drops.
    PlaceDrops(enemies / kEnemiesPerDrop);
    return true;
}

// A wave as long as the run that spawns nothing itself.
bool Horde::StartRun() {
    waves_->waveDuration = 1e9f;
    // Emptied before StartGame, so that no segment can spawn anything in the frames run below.
    for (Wave& wave : waves_->waves) wave.segments.clear();
    GameManager::instance->StartWeaponSelection();
    // Each change of game state gets a frame of its own before the next step builds on it.
    Frame();
    GameManager::instance->StartGame();
    Frame();
    return true;
}

// Three melee and three range weapons from the content, at their first level; returns how
// many the player carries.
int Horde::ArmPlayer() {
    auto& slots = *Player::instance->GetComponent<PlayerWeapons>();
    for (const WeaponKind kind : {WeaponKind::Melee, WeaponKind::Range}) {
        int added = 0;
        for (const WeaponDataSO* weapon : ResourcesManager::Weapons()) {
            if (added == kWeaponsPerKind) break;
            // A weapon that TryAddWeapon refuses is not counted, and the search goes on to the
            // next one of that kind.
            if (weapon->Prefab().kind == kind && slots.TryAddWeapon(*weapon, 0)) ++added;
        }
    }
    // The bonus broadcasts the stats to every weapon too, as a level-up does.
    Player::instance->GetComponent<PlayerStatsManager>()->AddPlayerStat(Stat::MaxHealth, kHugeMaxHealth);
    engine::Physics2D::IgnoreLayerCollision(PhysicsLayers::EnemyBullet, PhysicsLayers::Player);
    Frame();
    return Weapons();
}

int Horde::Weapons() const {
    const auto slots = Player::instance->GetComponent<PlayerWeapons>()->GetWeapons();
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const Weapon* w) { return w != nullptr; }));
}

bool Horde::PlaceEnemies(int count) {
    // The first Range kind serves for all shooters, while every Melee kind is collected for the
    // walkers. Without at least one of each, nothing is placed.
    const EnemyData* spitter = nullptr;
    std::vector<const EnemyData*> walkers;
    for (const EnemyData* kind : ContentLibrary::Current().Enemies()) {
        if (kind->kind == EnemyKind::Range && !spitter) spitter = kind;
        if (kind->kind == EnemyKind::Melee) walkers.push_back(kind);
    }
    if (!spitter || walkers.empty()) return false;
    const engine::Prefab<Enemy> spitterPrefab = EnemyTemplates::Make(*spitter);
    std::vector<engine::Prefab<Enemy>> walkerPrefabs;
    for (const EnemyData* kind : walkers) walkerPrefabs.push_back(EnemyTemplates::Make(*kind));

    const Vector2 centre = engine::ToVector2(Player::instance->transform().position());
    const int spitters = count / kSpittersPerEnemy;
    for (int i = 0; i < count; ++i) {
        // The shooters take the low indices: of 101 enemies, 0 to 49 shoot and 50 to 100 walk.
        const bool shoots = i < spitters;
        const Vector3 home = shoots ? RingPoint(centre) : ArenaPoint();
        // The walkers share out their kinds by i, which does not restart at the first walker: with
        // 10 enemies and 3 kinds, i runs from 5 to 9 and picks 2, 0, 1, 2, 0.
        const auto& prefab =
            shoots ? spitterPrefab : walkerPrefabs[static_cast<size_t>(i) % walkerPrefabs.size()];
        Enemy& enemy = engine_.scene().Instantiate(prefab, home, &waves_->transform());
        enemy.maxHealth = kUnkillable;
        // Only walkers are remembered, with their start points, for PutWalkersBack.
        if (!shoots) walkers_.push_back({engine::Ref<Enemy>(enemy), home});
    }
    return true;
}

// Drops where enemies died, anywhere in the arena but near the player: the drop manager's
// own answer to an enemy's death.
void Horde::PlaceDrops(int count) {
    const Vector2 centre = engine::ToVector2(Player::instance->transform().position());
    // A point too near the player is drawn again without counting, so exactly count deaths are
    // announced. The loop can end only if the arena reaches at least kDropClearance from the
    // player.
    for (int placed = 0; placed < count;) {
        const Vector3 at = ArenaPoint();
        if (glm::distance(engine::ToVector2(at), centre) < kDropClearance) continue;
        Enemy::onPassedAway.Invoke(engine::ToVector2(at));
        ++placed;
    }
}

void Horde::PutWalkersBack() {
    for (const Placed& p : walkers_) {
        // A walker whose Ref gives null is skipped.
        if (Enemy* enemy = p.enemy.get()) enemy->transform().SetPosition(p.home);
    }
}

int Horde::ActiveEnemies() const {
    int count = 0;
    for (const Enemy* e : waves_->gameObject().GetComponentsInChildren<Enemy>()) {
        // An enemy queued for destruction can still be among the children, so it is ruled out
        // explicitly.
        if (e->collider && e->collider->enabled() && !e->gameObject().IsDestroyQueued()) ++count;
    }
    return count;
}

Vector3 Horde::RingPoint(Vector2 centre) {
    const float angle = Uniform(0.f, 6.2831853f);
    const float distance = Uniform(kSpitterMinDistance, kSpitterMaxDistance);
    // Clamping can shorten the distance below kSpitterMinDistance: with the player 1 unit from a
    // wall, a point 4 units straight toward it lands on the wall, 1 unit away.
    return Clamped(centre + distance * Vector2(std::cos(angle), std::sin(angle)));
}

Vector3 Horde::ArenaPoint() {
    const Vector2 half = Constants::arenaSize / 2.f;
    // The braces make x be drawn before y; plain function arguments have no fixed order, and the
    // same seed could then give other points.
    return Clamped({Uniform(-half.x, half.x), Uniform(-half.y, half.y)});
}

Vector3 Horde::Clamped(Vector2 p) {
    const Vector2 half = Constants::arenaSize / 2.f;
    return {std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y), 0.f};
}
