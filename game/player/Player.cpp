/*
 * Ties the player's parts together behind one shared instance: damage and level questions are
 * forwarded to sibling components, and a character selection changes the sprite.
 */
#include "game/player/Player.h"

#include "game/characters/CharacterSelectionManager.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerLevel.h"
#include "game/stats/CharacterDataSO.h"
#include "game/utilities/Singleton.h"

void Player::Awake() {
    // A player that fails the claim stops here, without component references or a subscription, so
    // its TakeDamage does nothing and HasLeveledUp returns false.
    if (!singleton::Claim(instance, *this)) return;
    playerHealth_ = engine::Ref<PlayerHealth>(GetComponent<PlayerHealth>());
    playerLevel_ = engine::Ref<PlayerLevel>(GetComponent<PlayerLevel>());
    characterConnection_ = CharacterSelectionManager::onCharacterSelected.Connect(
        [this](const CharacterDataSO& data) { CharacterSelectedCallback(data); });
}

void Player::OnDestroy() { singleton::Release(instance, *this); }

void Player::TakeDamage(int damage) {
    if (playerHealth_) playerHealth_->TakeDamage(damage);
}

bool Player::HasLeveledUp() { return playerLevel_ && playerLevel_->HasLeveledUp(); }

engine::Vector2 Player::GetCenter() const {
    const engine::Vector2 position = engine::ToVector2(transform().position());
    // The offset is added as it is, without the transform's rotation or scale.
    return collider ? position + collider->offset() : position;
}

void Player::CharacterSelectedCallback(const CharacterDataSO& characterData) {
    if (playerRenderer) playerRenderer->sprite = characterData.Sprite();
}
