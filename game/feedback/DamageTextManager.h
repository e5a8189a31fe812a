#pragma once
// Shows every hit on an enemy as a floating number above it (yellow when critical, white
// otherwise) and every dodged attack as "Dodged" above the player. The texts come from a
// pool and go back to it one second of game time later, so a pause holds them on screen.
// A player who turned damage numbers off sees none of these texts.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/PrefabPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class DamageText;

class DamageTextManager : public engine::Component {
public:
    // World units straight above the enemy or the player where a text appears.
    static constexpr float heightAbove = 1.5f;
    // Seconds of game time a text stays out.
    static constexpr float lifetime = 1.f;
    static constexpr const char* dodgedText = "Dodged";

    // Authored
    engine::Prefab<DamageText> damageTextPrefab;

    // The pool of texts (null before the first frame), for checks of what is out.
    const engine::PrefabPool<DamageText>* damageTextPool() const { return damageTextPool_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnemyHitCallback(int damage, engine::Vector2 enemyPos, bool isCriticalHit);
    void AttackDodgedCallback(engine::Vector2 playerPosition);
    // Takes a text, places it above `at`, animates it and schedules its return.
    void Show(engine::Vector2 at, const std::string& text, bool isCriticalHit);
    // The delayed return: to the pool, or away when this manager is gone.
    static void Release(const engine::Ref<DamageTextManager>& owner, const engine::Ref<DamageText>& text);

    std::unique_ptr<engine::PrefabPool<DamageText>> damageTextPool_;
    engine::Connection enemyHitConnection_;
    engine::Connection attackDodgedConnection_;
};
