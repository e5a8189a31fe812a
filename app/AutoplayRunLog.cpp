/*
 * Gathers the figures of one run and prints them as a report line. Begin clears the log and takes
 * the first coin reading, Watch adds to it each frame, End takes the last readings, and Line only
 * formats what was stored. Watch and End do nothing unless a run has been begun, so a second End
 * cannot overwrite the first.
 */
#include "app/AutoplayRunLog.h"

#include <algorithm>
#include <cstdio>

#include "app/AutoplayShopper.h"
#include "engine/core/Scene.h"
#include "game/characters/CharacterSelectionManager.h"
#include "game/drops/CurrencyManager.h"
#include "game/stats/CharacterDataSO.h"
#include "game/stats/WeaponDataSO.h"
#include "game/waves/WaveManager.h"
#include "game/weapons/Weapon.h"

namespace {

std::string CharacterName(const engine::Scene& scene) {
    const auto* selection = scene.FindObjectOfType<CharacterSelectionManager>();
    if (!selection) return "?";
    // A negative index turns into a huge size_t here, so the range check below catches it as well
    // and the name becomes "?".
    const auto index = static_cast<size_t>(selection->LastSelectedCharacterIndex());
    return index < selection->CharacterDatas().size() ? selection->CharacterDatas()[index]->Name() : "?";
}

int Coins() { return CurrencyManager::instance ? CurrencyManager::instance->Currency() : 0; }

}  // namespace

void AutoplayRunLog::Begin(const engine::Scene& scene) {
    *this = AutoplayRunLog{};
    running_ = true;
    character_ = CharacterName(scene);
    // The starting balance is the baseline, so coins held before the run do not count as earned.
    coins_ = Coins();
}

void AutoplayRunLog::Watch(bool inWave, float seconds) {
    if (!running_) return;
    // Comes before the wave check so that coins spent between waves are counted too; the time is
    // added only inside waves.
    WatchCoins();
    if (!inWave) return;
    seconds_ += seconds;
    // The chosen starting weapon is in its slot from the first frame of the first wave.
    if (startingWeapon_.empty()) startingWeapon_ = WeaponsText();
}

void AutoplayRunLog::WatchCoins() {
    if (!CurrencyManager::instance) return;
    // Works on the difference between two readings: 50, then 62, then 40 adds 12 to earned and 22
    // to spent.
    const int now = Coins();
    earned_ += std::max(now - coins_, 0);
    spent_ += std::max(coins_ - now, 0);
    coins_ = now;
}

void AutoplayRunLog::End(const engine::Scene& scene, const std::string& ending) {
    if (!running_) return;
    WatchCoins();
    running_ = false;
    ending_ = ending;
    weapons_ = WeaponsText();
    if (const auto* waves = scene.FindObjectOfType<WaveManager>()) {
        // Waves are reported from 1: index 6 of 20 becomes 7, and index 20, past the last wave, is
        // held at 20.
        waveCount_ = static_cast<int>(waves->waves.size());
        // A lost run ends inside its wave; a completed stage has moved past the last one.
        waveReached_ = std::min(waves->currentWaveIndex() + 1, waveCount_);
    }
}

std::string AutoplayRunLog::WeaponsText() {
    std::string text;
    for (const Weapon* weapon : AutoplayShopper::Carried()) {
        if (!weapon || !weapon->WeaponData()) continue;
        text += (text.empty() ? "" : ", ") + weapon->WeaponData()->Name() + " lvl " +
                std::to_string(weapon->Level() + 1);
    }
    // The text is never empty, so Watch records the starting weapon just once, even when no weapon
    // is carried.
    return text.empty() ? "none" : text;
}

std::string AutoplayRunLog::Line(int runNumber) const {
    char time[32];
    std::snprintf(time, sizeof time, "%.1f s", static_cast<double>(seconds_));
    return "Autoplay run " + std::to_string(runNumber) + ": ending: " + ending_ +
           "; character: " + character_ +
           "; starting weapon: " + (startingWeapon_.empty() ? "none" : startingWeapon_) +
           "; wave: " + std::to_string(waveReached_) + " of " + std::to_string(waveCount_) +
           "; time: " + time + "; coins: " + std::to_string(earned_) + " earned, " + std::to_string(spent_) +
           " spent; weapons: " + weapons_;
}
