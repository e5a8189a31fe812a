/*
 * Turns hit and dodge events into pooled floating texts. Awake connects to the events, Start
 * creates the pool, and both callbacks end in Show, which takes a text, starts its animation and
 * schedules Release. Release hands the text back while the manager and its pool exist, and
 * destroys it otherwise.
 */
#include "game/feedback/DamageTextManager.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "game/enemies/Enemy.h"
#include "game/feedback/DamageText.h"
#include "game/persistence/PlayerOptions.h"
#include "game/player/PlayerHealth.h"

void DamageTextManager::Awake() {
    enemyHitConnection_ = Enemy::onDamageTaken.Connect(
        [this](int damage, engine::Vector2 at, bool critical) { EnemyHitCallback(damage, at, critical); });
    attackDodgedConnection_ =
        PlayerHealth::onAttackDodged.Connect([this](engine::Vector2 at) { AttackDodgedCallback(at); });
}

void DamageTextManager::Start() {
    // The texts lie under the manager and die with it.
    damageTextPool_ =
        std::make_unique<engine::PrefabPool<DamageText>>(scene(), damageTextPrefab, &transform());
}

void DamageTextManager::OnDestroy() {
    // There is no pool to clear when the manager is destroyed before its Start.
    if (damageTextPool_) damageTextPool_->Clear();
}

void DamageTextManager::EnemyHitCallback(int damage, engine::Vector2 enemyPos, bool isCriticalHit) {
    Show(enemyPos, std::to_string(damage), isCriticalHit);
}

void DamageTextManager::AttackDodgedCallback(engine::Vector2 playerPosition) {
    Show(playerPosition, dodgedText, false);
}

void DamageTextManager::Show(engine::Vector2 at, const std::string& text, bool isCriticalHit) {
    if (!damageTextPool_) return;  // nothing is hit before the first frame
    if (!PlayerOptions::DamageNumbers()) return;
    DamageText* damageText = damageTextPool_->Get();
    if (!damageText) return;
    damageText->transform().SetPosition(engine::Vector3(at.x, at.y + heightAbove, 0.f));
    damageText->Animate(text, isCriticalHit);
    // The call is tied to the text's object and captures Refs instead of this, because the manager
    // may be gone when it fires.
    engine::tween::DelayedCall(damageText->gameObject(), lifetime,
                               [owner = engine::Ref<DamageTextManager>(*this),
                                done = engine::Ref<DamageText>(*damageText)] { Release(owner, done); });
}

void DamageTextManager::Release(const engine::Ref<DamageTextManager>& owner,
                                const engine::Ref<DamageText>& text) {
    // Either side may have died during the delay, so both Refs are tested before use.
    if (!text) return;
    if (owner && owner->damageTextPool_) {
        owner->damageTextPool_->Release(text);
        return;
    }
    text->scene().Destroy(text->gameObject());
}
