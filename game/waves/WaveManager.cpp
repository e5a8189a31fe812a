/*
 * Runs the waves. Each GAME state restarts the timer for the current wave, and Update spawns
 * enemies from its segments until waveDuration is reached. StartWaveTransition then clears the
 * field, moves the index on and reports to GameManager; the next GAME state starts the following
 * wave. Enemies are spawned as children of this object, which is how DefeatAllEnemies finds them.
 */
#include "game/waves/WaveManager.h"

#include <limits>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/arena/Constants.h"
#include "game/enemies/Enemy.h"
#include "game/flow/GameManager.h"
#include "game/player/Player.h"
#include "game/waves/WaveManagerUI.h"

void WaveManager::Awake() { ui_ = engine::Ref<WaveManagerUI>(GetComponent<WaveManagerUI>()); }

void WaveManager::GameStateChangedCallback(GameState gameState) {
    if (gameState == GameState::GAME) {
        StartWave(currentWaveIndex_);
    } else if (gameState == GameState::GAMEOVER) {
        isTimerOn_ = false;
        DefeatAllEnemies();
    }
}

void WaveManager::Update() {
    if (!isTimerOn_) return;
    if (timer_ < waveDuration) {
        ManageCurrentWave();
        // ManageCurrentWave has just advanced the timer, perhaps past waveDuration; truncating
        // toward zero shows -0.01 as 0.
        ShowTimer(std::to_string(engine::Mathf::TruncateToInt(waveDuration - timer_)));
    } else {
        StartWaveTransition();
    }
}

void WaveManager::StartWave(int waveIndex) {
    ShowWave("Wave " + std::to_string(currentWaveIndex_ + 1) + " / " + std::to_string(waves.size()));
    // One counter per segment, back at zero whenever the timer restarts; a count left from the
    // last wave would hold back spawns in this one.
    localCounters_.clear();
    if (waveIndex >= 0 && waveIndex < static_cast<int>(waves.size())) {
        localCounters_.assign(waves[static_cast<size_t>(waveIndex)].segments.size(), 0.f);
    }
    timer_ = 0.f;
    isTimerOn_ = true;
}

void WaveManager::ManageCurrentWave() {
    if (currentWaveIndex_ >= static_cast<int>(waves.size())) return;
    const Wave& wave = waves[static_cast<size_t>(currentWaveIndex_)];
    for (size_t i = 0; i < wave.segments.size() && i < localCounters_.size(); ++i) {
        const WaveSegment& segment = wave.segments[i];
        // tStartEnd holds percentages of the wave: 25 and 50 in a 40 s wave mean from 10 s to 20
        // s.
        const float start = segment.tStartEnd.x / 100.f * waveDuration;
        const float end = segment.tStartEnd.y / 100.f * waveDuration;
        if (timer_ < start || timer_ > end) continue;
        // A frequency of 0 gives an infinite interval: the segment never spawns.
        const float interval = 1.f / segment.spawnFrequency;
        // The counter is the number of spawns so far. At frequency 2 the interval is 0.5 s, so the
        // first spawn comes just after start and the second once more than 0.5 s have passed. A
        // segment spawns at most once a frame; after a long frame it catches up over the next
        // ones, while its window lasts.
        if (!((timer_ - start) / interval > localCounters_[i])) continue;
        if (segment.prefab) {
            scene().Instantiate(segment.prefab, engine::ToVector3(GetSpawnPosition()), &transform());
        }
        localCounters_[i] += 1.f;
        // No elapsed time exceeds infinity, so the segment stays quiet until StartWave resets the
        // counters.
        if (segment.spawnOnce) localCounters_[i] += std::numeric_limits<float>::infinity();
    }
    timer_ += engine::Time::deltaTime();
}

void WaveManager::StartWaveTransition() {
    isTimerOn_ = false;
    DefeatAllEnemies();
    // Must come before GameManager is told: the GAME state that follows starts whichever wave this
    // index names.
    ++currentWaveIndex_;
    if (!GameManager::instance) return;
    if (currentWaveIndex_ < static_cast<int>(waves.size())) {
        GameManager::instance->WaveCompletedCallback();
    } else {
        ShowTimer("");
        ShowWave("Stage Completed");
        GameManager::instance->SetGameState(GameState::STAGECOMPLETE);
    }
}

void WaveManager::DefeatAllEnemies() {
    for (Enemy* enemy : gameObject().GetComponentsInChildren<Enemy>()) enemy->PassAwayAfterWave();
}

engine::Vector2 WaveManager::GetSpawnPosition() const {
    const engine::Vector3 onSphere = engine::Random::onUnitSphere();
    const engine::Vector2 direction = engine::Normalized(engine::Vector2(onSphere.x, onSphere.y));
    const int distance = engine::Random::Range(6, 10);
    const engine::Vector2 origin =
        player ? engine::ToVector2(player->transform().position()) : engine::Vector2(0.f);
    engine::Vector2 candidate = origin + direction * static_cast<float>(distance);
    // Clamping comes after the distance is applied, so near a wall an enemy can appear closer than
    // drawn: with a half-width of 15, a player at x 14 and a pick 6 to the right, it lands at 15.
    candidate.x =
        engine::Mathf::Clamp(candidate.x, -Constants::arenaSize.x / 2.f, Constants::arenaSize.x / 2.f);
    candidate.y =
        engine::Mathf::Clamp(candidate.y, -Constants::arenaSize.y / 2.f, Constants::arenaSize.y / 2.f);
    return candidate;
}

void WaveManager::ShowTimer(const std::string& text) {
    if (ui_) ui_->UpdateTimerText(text);
}

void WaveManager::ShowWave(const std::string& text) {
    if (ui_) ui_->UpdateWaveText(text);
}
