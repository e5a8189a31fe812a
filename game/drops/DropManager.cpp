/*
 * Turns enemy deaths into pooled candy or cash where the enemy fell, with a separate draw for a
 * chest, and takes a drop back once its collection event fires. Awake subscribes to the static
 * events and Start builds the pools, so the handlers check that the pools exist before using them.
 * Drops are parented to the manager's transform, and the release handlers rely on that to leave
 * other drops alone.
 */
#include "game/drops/DropManager.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/drops/Candy.h"
#include "game/drops/Cash.h"
#include "game/drops/Chest.h"
#include "game/enemies/Enemy.h"

void DropManager::Awake() {
    enemyConnection_ =
        Enemy::onPassedAway.Connect([this](engine::Vector2 at) { EnemyPassedAwayCallback(at); });
    candyConnection_ = Candy::onCollected.Connect([this](Candy& candy) { ReleaseCandy(candy); });
    cashConnection_ = Cash::onCollected.Connect([this](Cash& cash) { ReleaseCash(cash); });
}

void DropManager::Start() {
    // Drops lie under the manager, which is how it knows its own (see Owns).
    candyPool_ = std::make_unique<Pool<Candy>>(scene(), candyPrefab, &transform());
    cashPool_ = std::make_unique<Pool<Cash>>(scene(), cashPrefab, &transform());
}

int DropManager::Draw() { return engine::Random::Range(0, kHighestDraw + 1); }

void DropManager::EnemyPassedAwayCallback(engine::Vector2 enemyPosition) {
    if (!candyPool_ || !cashPool_) return;  // no enemy dies before the first frame
    const bool cash = Draw() <= cashDropChance;
    engine::Component* drop = cash ? static_cast<engine::Component*>(cashPool_->Get())
                                   : static_cast<engine::Component*>(candyPool_->Get());
    if (drop) drop->transform().SetPosition(engine::Vector3(enemyPosition, 0.f));
    TryDropChest(enemyPosition);
}

void DropManager::TryDropChest(engine::Vector2 spawnPosition) {
    // The draw comes first, so it is made even when no chest template is set. With a chance of 2,
    // draws 0, 1 and 2 go on to the chest and 3 to 100 return.
    if (Draw() > chestDropChance || !chestPrefab) return;
    scene().Instantiate(chestPrefab, engine::Vector3(spawnPosition, 0.f), &transform());
}

bool DropManager::Owns(const DroppableCurrency& drop) const {
    // isActiveAndEnabled first: a drop that was never placed in a scene has no transform.
    return drop.isActiveAndEnabled() && drop.transform().parent() == &transform();
}

void DropManager::ReleaseCandy(Candy& candy) {
    // The event is static and reports candy from anywhere, so only candy under this manager may
    // enter its pool.
    if (candyPool_ && Owns(candy)) candyPool_->Release(candy);
}

void DropManager::ReleaseCash(Cash& cash) {
    if (cashPool_ && Owns(cash)) cashPool_->Release(cash);
}
