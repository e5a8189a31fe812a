#include "game/drops/DropManager.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/drops/Candy.h"
#include "game/drops/Cash.h"
#include "game/drops/Chest.h"
#include "game/enemies/Enemy.h"

namespace {
// Every death makes a drop, so the pools start with room for a few and may grow large.
constexpr bool kCollectionCheck = true;
constexpr int kDefaultCapacity = 10;
constexpr int kMaxSize = 10000;
}  // namespace

void DropManager::Awake() {
    enemyConnection_ =
        Enemy::onPassedAway.Connect([this](engine::Vector2 at) { EnemyPassedAwayCallback(at); });
    candyConnection_ = Candy::onCollected.Connect([this](Candy& candy) { ReleaseCandy(candy); });
    cashConnection_ = Cash::onCollected.Connect([this](Cash& cash) { ReleaseCash(cash); });
}

void DropManager::Start() {
    candyPool_ = MakePool(candyPrefab);
    cashPool_ = MakePool(cashPrefab);
}

template <class T>
std::unique_ptr<DropManager::Pool<T>> DropManager::MakePool(const engine::Prefab<T>& prefab) {
    auto create = [this, &prefab] {
        return engine::Ref<T>(scene().Instantiate(prefab, &transform()));
    };
    auto onGet = [](engine::Ref<T>& drop) {
        if (drop) drop->gameObject().SetActive(true);
    };
    auto onRelease = [](engine::Ref<T>& drop) {
        if (drop) drop->gameObject().SetActive(false);
    };
    auto onDestroy = [this](engine::Ref<T>& drop) {
        if (drop) scene().Destroy(drop->gameObject());
    };
    return std::make_unique<Pool<T>>(create, onGet, onRelease, onDestroy, kCollectionCheck,
                                     kDefaultCapacity, kMaxSize);
}

int DropManager::Draw() {
    return engine::Random::Range(0, kHighestDraw + 1);
}

void DropManager::EnemyPassedAwayCallback(engine::Vector2 enemyPosition) {
    if (!candyPool_ || !cashPool_) return;  // no enemy dies before the first frame
    const bool cash = Draw() <= cashDropChance;
    engine::Component* drop = cash ? static_cast<engine::Component*>(cashPool_->Get().get())
                                   : static_cast<engine::Component*>(candyPool_->Get().get());
    if (drop) drop->transform().SetPosition(engine::Vector3(enemyPosition, 0.f));
    TryDropChest(enemyPosition);
}

void DropManager::TryDropChest(engine::Vector2 spawnPosition) {
    if (Draw() > chestDropChance || !chestPrefab) return;
    scene().Instantiate(chestPrefab, engine::Vector3(spawnPosition, 0.f), &transform());
}

bool DropManager::Owns(const DroppableCurrency& drop) const {
    // isActiveAndEnabled first: a drop that was never placed in a scene has no transform.
    return drop.isActiveAndEnabled() && drop.transform().parent() == &transform();
}

void DropManager::ReleaseCandy(Candy& candy) {
    if (candyPool_ && Owns(candy)) candyPool_->Release(engine::Ref<Candy>(candy));
}

void DropManager::ReleaseCash(Cash& cash) {
    if (cashPool_ && Owns(cash)) cashPool_->Release(engine::Ref<Cash>(cash));
}
