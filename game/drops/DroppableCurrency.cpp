#include "game/drops/DroppableCurrency.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/core/Vector.h"
#include "game/player/Player.h"

void DroppableCurrency::OnEnable() { collected_ = false; }

void DroppableCurrency::Collect(Player& player) {
    if (collected_) return;
    collected_ = true;
    StartCoroutine(MoveTowardsPlayer(engine::Ref<Player>(player)));
}

engine::Routine DroppableCurrency::MoveTowardsPlayer(engine::Ref<Player> player) {
    float timer = 0.f;
    const engine::Vector2 initialPosition = engine::ToVector2(transform().position());
    // The first step runs inside Collect, at fraction 0; the drop is collected once a whole
    // flight time has gone by, wherever it is then.
    while (timer < kFlightSeconds) {
        if (player) {
            const float fraction = std::clamp(timer / kFlightSeconds, 0.f, 1.f);
            const engine::Vector2 at = glm::mix(initialPosition, player->GetCenter(), fraction);
            transform().SetPosition(engine::Vector3(at, 0.f));
        }
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    Collected();
}
