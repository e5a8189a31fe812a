/*
 * Accumulates one run's figures from calls that each report a single event. Wave and time counting
 * hinge on inWave_, which WaveStarted raises and WaveEnded lowers. Kills and weapon damage are
 * small lists searched by name, with new entries appended, so they keep the order of first
 * appearance. Totals and the sorted list are worked out when asked for.
 */
#include "game/runs/RunStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/stats/WeaponDataSO.h"

void RunStatistics::WaveEnded() {
    if (!inWave_) return;  // a state after the wave (a bonus pick, the shop) ends nothing more
    inWave_ = false;
    ++wavesSurvived_;
}

void RunStatistics::Tick(float seconds) {
    if (inWave_) secondsSurvived_ += seconds;
}

void RunStatistics::EnemyDefeated(const std::string& kind) {
    auto found = std::find_if(kills_.begin(), kills_.end(), [&](const Kills& k) { return k.kind == kind; });
    if (found == kills_.end()) {
        kills_.push_back({kind, 1});
    } else {
        ++found->count;
    }
}

void RunStatistics::EnemyHit(const WeaponDataSO& weapon, int damage) {
    // Weapons are told apart by name alone, so hits from two weapons of the same name add up in
    // one row, with the sprite of the first.
    auto found = std::find_if(weaponDamage_.begin(), weaponDamage_.end(),
                              [&](const WeaponDamage& w) { return w.name == weapon.Name(); });
    if (found == weaponDamage_.end()) {
        weaponDamage_.push_back({weapon.Name(), weapon.Sprite(), damage});
    } else {
        found->damage += damage;
    }
}

void RunStatistics::CandyCollected(int coins) {
    ++candyCollected_;
    coinsCollected_ += coins;
}

void RunStatistics::WalletChanged(int coins) {
    // Only drops count as spending. From 0, a wallet going 50, 30, 45 adds 20 to coinsSpent_: the
    // rises just move lastCoins_.
    if (coins < lastCoins_) coinsSpent_ += lastCoins_ - coins;
    lastCoins_ = coins;
}

void RunStatistics::StartingWeaponGiven(const WeaponDataSO& weapon, int levelIndex) {
    startingWeapon_ = weapon.Name();
    startingWeaponSprite_ = weapon.Sprite();
    // The index counts from 0, so index 1 is shown as level 2.
    startingWeaponLevel_ = levelIndex + 1;
}

int RunStatistics::enemiesDefeated() const {
    int total = 0;
    for (const Kills& k : kills_) total += k.count;
    return total;
}

int RunStatistics::KillsOf(const std::string& kind) const {
    for (const Kills& k : kills_)
        if (k.kind == kind) return k.count;
    // A kind that has not fallen yet has no entry and reads as zero.
    return 0;
}

int RunStatistics::DamageOf(const std::string& weaponName) const {
    for (const WeaponDamage& w : weaponDamage_)
        if (w.name == weaponName) return w.damage;
    return 0;
}

std::vector<RunStatistics::WeaponDamage> RunStatistics::WeaponsByDamage() const {
    // Sorting a copy leaves weaponDamage_ in order of first strike, which the stable sort then
    // uses to settle equal damage.
    std::vector<WeaponDamage> sorted = weaponDamage_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const WeaponDamage& a, const WeaponDamage& b) { return a.damage > b.damage; });
    return sorted;
}

std::string RunStatistics::FormatTime(float seconds) {
    // Rounding comes before the split, so 59.6 seconds become 60 and read "1:00", not "0:60".
    // Negative times count as zero.
    const long total = std::lround(std::max(seconds, 0.f));
    const long hours = total / 3600;
    // The remainder drops full hours: 3723 seconds are 62 minutes, shown as 2 beside 1 hour and 3
    // seconds, "1:02:03".
    const long minutes = total / 60 % 60;
    const long secs = total % 60;
    char buffer[32];
    if (hours > 0) {
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld:%02ld", hours, minutes, secs);
    } else {
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld", minutes, secs);
    }
    return buffer;
}
