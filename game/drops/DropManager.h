#pragma once
// Decides what a dying enemy leaves and keeps candy and cash in two pools. Every ordinary
// enemy's death leaves exactly one drop where it died: cash when a draw from 0..100 is at
// most `cashDropChance`, candy otherwise; a second draw by the same rule adds a chest.
// So a chance c gives (c + 1) in 101: 0 still drops cash once in 101 deaths, 100 always.
// Candy and cash go back to their pool when collected; chests are made and removed.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/PrefabPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class Candy;
class Cash;
class Chest;
class DroppableCurrency;

class DropManager : public engine::Component {
public:
    // Authored
    engine::Prefab<Candy> candyPrefab;
    engine::Prefab<Cash> cashPrefab;
    engine::Prefab<Chest> chestPrefab;
    int cashDropChance = 0;   // 0 to 100
    int chestDropChance = 0;  // 0 to 100

    // Highest draw: draws run from 0 to this, both included.
    static constexpr int kHighestDraw = 100;

    void Awake() override;
    void Start() override;

    // The pools (null before the first frame), for checks of what is out and what idles.
    const engine::PrefabPool<Candy>* candyPool() const { return candyPool_.get(); }
    const engine::PrefabPool<Cash>* cashPool() const { return cashPool_.get(); }

private:
    template <class T>
    using Pool = engine::PrefabPool<T>;

    void EnemyPassedAwayCallback(engine::Vector2 enemyPosition);
    void TryDropChest(engine::Vector2 spawnPosition);
    void ReleaseCandy(Candy& candy);
    void ReleaseCash(Cash& cash);

    // True for a drop this manager handed out and that is still out.
    bool Owns(const DroppableCurrency& drop) const;
    static int Draw();

    std::unique_ptr<Pool<Candy>> candyPool_;
    std::unique_ptr<Pool<Cash>> cashPool_;
    engine::Connection enemyConnection_;
    engine::Connection candyConnection_;
    engine::Connection cashConnection_;
};
