#include "game/player/Player.h"

#include "game/player/PlayerLevel.h"
#include "game/utilities/Singleton.h"

void Player::Awake() {
    if (!singleton::Claim(instance, *this)) return;
    playerLevel_ = engine::Ref<PlayerLevel>(GetComponent<PlayerLevel>());
}

void Player::OnDestroy() { singleton::Release(instance, *this); }

bool Player::HasLeveledUp() { return playerLevel_ && playerLevel_->HasLeveledUp(); }

engine::Vector2 Player::GetCenter() const { return engine::ToVector2(transform().position()); }
