/*
 * Collects the state of a run frame by frame in values_ and turns it into a digest for comparing
 * and a text for reading. Sample updates the frame count, game time and gems at all times, but the
 * arena's values only while a run is on, so they keep their last state once a menu shows. Kills
 * arrive separately, through an event connected in the constructor. Digest hashes the unrounded
 * values from Exact, while Text rounds them.
 */
#include "app/RunFingerprint.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/core/Fnv1a.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/drops/CurrencyManager.h"
#include "game/enemies/Enemy.h"
#include "game/flow/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerLevel.h"
#include "game/waves/WaveManager.h"

namespace {

// The shortest text that reads back as the same number.
template <class T>
std::string ExactNumber(T value) {
    char text[40];
    // to_chars writes no terminating zero, so the string is built from the range up to result.ptr.
    // The 40 characters hold the longest shortest-form double as well as a long long.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// A format with a single placeholder leaves b unused, which printf permits. The placeholders must
// be for doubles, and text beyond 63 characters is cut.
std::string Rounded(const char* format, double a, double b = 0.0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// A run is on from the first wave to its end panel; on the menu and the weapon choice the
// arena holds the next run's player, untouched.
bool InRun(const engine::Scene& scene) {
    // Without a UIManager no run counts as on. A panel reference that is empty counts as not
    // shown.
    const UIManager* ui = scene.FindObjectOfType<UIManager>();
    const auto shown = [](const engine::Ref<engine::GameObject>& panel) {
        return panel && panel->activeSelf();
    };
    return ui && !shown(ui->menuPanel) && !shown(ui->weaponSelectionPanel);
}

}  // namespace

RunFingerprint::RunFingerprint() {
    // The lambda holds this, so the object has to stay at its address while connected. The count
    // is not reset between runs: kills of a second run add to those of the first.
    killConnection_ = Enemy::onPassedAway.Connect([this](engine::Vector2) { ++values_.kills; });
}

void RunFingerprint::Sample(engine::Scene& scene) {
    ++values_.frames;
    values_.gameTime = engine::Time::timeAsDouble();
    // Gems stay from run to run; coins belong to the run.
    const CurrencyManager* wallet = CurrencyManager::instance.get();
    if (wallet) values_.gems = wallet->PremiumCurrency();
    // Leaving here keeps the previous arena values, coins included, which is how a run that
    // returned to the menu still reports its end.
    if (!Player::instance || !InRun(scene)) return;
    if (wallet) values_.coins = wallet->Currency();
    SampleArena(scene);
}

void RunFingerprint::SampleArena(engine::Scene& scene) {
    // Sample has already checked that the instance exists. A missing component or WaveManager
    // below leaves the earlier values in place instead of clearing them.
    const Player& player = *Player::instance;
    values_.player = player.GetCenter();
    if (const auto* health = player.GetComponent<PlayerHealth>()) {
        values_.health = health->health();
        values_.maxHealth = health->maxHealth();
    }
    if (const auto* level = player.GetComponent<PlayerLevel>()) {
        values_.level = level->level();
        values_.experience = level->currentXp();
    }
    // The index counts from 0 and the wave shown from 1: with 10 waves, index 9 gives 10, and
    // index 10 is held at 10 too.
    if (const WaveManager* waves = scene.FindObjectOfType<WaveManager>()) {
        // Past the last wave once the stage is complete: that is the last one.
        values_.wave = std::min(waves->currentWaveIndex() + 1, static_cast<int>(waves->waves.size()));
        values_.waveTimer = waves->timer();
    }
    const std::vector<Enemy*> enemies = scene.FindObjectsOfType<Enemy>();
    engine::Vector2 sum{0.f, 0.f};
    // Float addition depends on its order and the digest sees the last bit, so matching digests
    // need the enemies visited in the same order.
    for (const Enemy* enemy : enemies) sum += engine::ToVector2(enemy->transform().position());
    values_.enemies = static_cast<int>(enemies.size());
    // With no enemies the centre stays (0, 0), avoiding a division by zero. Enemies at (0, 0) and
    // (4, 2) give (2, 1).
    values_.enemiesCentre = enemies.empty() ? sum : sum / static_cast<float>(enemies.size());
}

std::string RunFingerprint::Exact() const {
    const Values& v = values_;
    std::string text;
    // The field order and the separator are part of the digest: the space keeps "1 23" apart from
    // "12 3". Adding, removing or moving a field changes the digests, so recordings made before
    // would no longer match.
    for (const std::string& field :
         {ExactNumber(v.frames), ExactNumber(v.gameTime), ExactNumber(v.wave), ExactNumber(v.waveTimer),
          ExactNumber(v.health), ExactNumber(v.maxHealth), ExactNumber(v.level), ExactNumber(v.experience),
          ExactNumber(v.coins), ExactNumber(v.gems), ExactNumber(v.kills), ExactNumber(v.player.x),
          ExactNumber(v.player.y), ExactNumber(v.enemies), ExactNumber(v.enemiesCentre.x),
          ExactNumber(v.enemiesCentre.y)}) {
        text += field + ' ';
    }
    return text;
}

std::string RunFingerprint::Digest() const {
    engine::Fnv1a hash;
    hash.Add(Exact());
    return hash.Hex();
}

// Leaves out the enemies' centre when there are none, as (0, 0) would read like a real position.
std::string RunFingerprint::Text() const {
    const Values& v = values_;
    return "wave " + std::to_string(v.wave) + Rounded(" (timer %.2f s)", v.waveTimer) + ", health " +
           Rounded("%.1f/%.1f", v.health, v.maxHealth) + ", level " + std::to_string(v.level) + " (" +
           std::to_string(v.experience) + " xp), coins " + std::to_string(v.coins) + ", gems " +
           std::to_string(v.gems) + ", kills " + std::to_string(v.kills) + ", player at " +
           Rounded("(%.3f, %.3f)", v.player.x, v.player.y) + ", " + std::to_string(v.enemies) + " enemies" +
           (v.enemies > 0 ? Rounded(" about (%.3f, %.3f)", v.enemiesCentre.x, v.enemiesCentre.y) : "") +
           ", " + Rounded("%.2f s of game time", v.gameTime) + ", " + std::to_string(v.frames) + " frames";
}
