#pragma once
// The one player character. Others reach it through Player::instance.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class PlayerLevel;

class Player : public engine::Component {
public:
    static inline engine::Ref<Player> instance;

    // Forwards to the level counter: true while a level earned this wave is left.
    bool HasLeveledUp();
    // The centre of the player's body.
    engine::Vector2 GetCenter() const;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<PlayerLevel> playerLevel_;
};
