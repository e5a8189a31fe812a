#pragma once
// The one player character. Others reach it through Player::instance: enemies hit it with
// TakeDamage and aim at GetCenter, drops fly to GetCenter. It shows the chosen
// character's picture.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

class CharacterDataSO;
class PlayerHealth;
class PlayerLevel;

class Player : public engine::Component {
public:
    static inline engine::Ref<Player> instance;

    // Authored
    engine::Ref<engine::CircleCollider2D> collider;  // the body; its offset locates the centre
    engine::Ref<engine::SpriteRenderer> playerRenderer;

    // A hit from an enemy or an enemy bullet; PlayerHealth applies dodge and armor.
    void TakeDamage(int damage);
    // Forwards to the level counter: true while a level earned this wave is left.
    bool HasLeveledUp();
    // The centre of the player's body: position plus the body collider's offset.
    engine::Vector2 GetCenter() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void CharacterSelectedCallback(const CharacterDataSO& characterData);

    engine::Ref<PlayerHealth> playerHealth_;
    engine::Ref<PlayerLevel> playerLevel_;
    engine::Connection characterConnection_;
};
