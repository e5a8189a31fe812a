/*
 * Decides on each update whether the boss banner is up, by polling the wave manager rather than
 * keeping a timer of its own. Update asks BossWave for a running wave that holds a boss, then
 * shows the banner while one is due or still behind its marker. Game state changes open or close
 * that gate.
 */
#include "game/feedback/BossWarning.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "game/enemies/Zoomby.h"
#include "game/waves/WaveManager.h"

void BossWarning::GameStateChangedCallback(GameState gameState) {
    inWave_ = gameState == GameState::GAME;
    if (!inWave_) Show(false);
}

void BossWarning::Update() {
    const Wave* wave = BossWave();
    Show(wave && (BossDue(*wave) || BossSpawning()));
}

const Wave* BossWarning::BossWave() const {
    if (!inWave_ || !waveManager || !waveManager->isTimerOn()) return nullptr;
    const int index = waveManager->currentWaveIndex();
    if (index < 0 || index >= static_cast<int>(waveManager->waves.size())) return nullptr;
    const Wave& wave = waveManager->waves[static_cast<size_t>(index)];
    const bool boss = std::ranges::any_of(wave.segments, [](const WaveSegment& s) { return s.boss; });
    return boss ? &wave : nullptr;
}

bool BossWarning::BossDue(const Wave& wave) const {
    const auto& counters = waveManager->localCounters();
    for (size_t i = 0; i < wave.segments.size() && i < counters.size(); ++i) {
        const WaveSegment& segment = wave.segments[i];
        // tStartEnd.x is a percentage of the wave: 50 in a 30-second wave gives a start of 15, so
        // the warning begins at 12.
        const float start = segment.tStartEnd.x / 100.f * waveManager->waveDuration;
        // A counter above 0: the segment has spawned its boss already.
        if (segment.boss && counters[i] <= 0.f && waveManager->timer() >= start - kLeadSeconds) return true;
    }
    return false;
}

bool BossWarning::BossSpawning() const {
    for (Zoomby* boss : waveManager->gameObject().GetComponentsInChildren<Zoomby>()) {
        if (boss->renderer && !boss->renderer->enabled()) return true;
    }
    return false;
}

void BossWarning::Show(bool shown) {
    // Only the change from hidden to shown raises the event, so calling this every frame announces
    // once per appearance.
    const bool announced = shown && !shown_;
    shown_ = shown;
    if (announced) onBossAnnounced.Invoke();
    if (banner && banner->activeSelf() != shown) banner->SetActive(shown);
}
