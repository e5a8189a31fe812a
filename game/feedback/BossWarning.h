#pragma once
// A warning across the screen before a boss arrives. It shows kLeadSeconds of wave time
// before a boss is due (from the start of the wave when the boss comes sooner) and stays
// while the boss's spawn marker pulses, until its body shows; only during a wave.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/flow/IGameStateListener.h"

class WaveManager;
struct Wave;

class BossWarning : public engine::Component, public IGameStateListener {
public:
    static constexpr float kLeadSeconds = 3.f;
    static constexpr const char* kText = "Boss incoming!";
    // Raised when the warning comes up.
    static inline engine::Event<> onBossAnnounced;

    // Authored
    engine::Ref<WaveManager> waveManager;
    engine::Ref<engine::GameObject> banner;

    bool isShown() const { return shown_; }

    void Update() override;
    void GameStateChangedCallback(GameState gameState) override;

private:
    // The wave being fought when it brings a boss, else null.
    const Wave* BossWave() const;
    // A boss of the wave is due within the lead and has not come yet.
    bool BossDue(const Wave& wave) const;
    // A boss under the wave manager is still behind its spawn marker.
    bool BossSpawning() const;
    void Show(bool shown);

    bool inWave_ = false;
    bool shown_ = false;
};
