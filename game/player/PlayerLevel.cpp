/*
 * Counts collected candy towards a requirement that grows with the level, and banks each level
 * gained until HasLeveledUp hands it out, one per call.
 */
#include "game/player/PlayerLevel.h"

#include <string>

#include "game/drops/Candy.h"

void PlayerLevel::Awake() {
    candyConnection_ = Candy::onCollected.Connect([this](Candy& candy) { CandyCollectedCallback(candy); });
}

void PlayerLevel::Start() {
    // Has to come first: UpdateVisuals divides by the requirement, which is 0 until this call.
    UpdateRequiredXp();
    UpdateVisuals();
}

bool PlayerLevel::HasLeveledUp() {
    if (DEBUG) return true;
    if (levelsEarnedThisWave_ <= 0) return false;
    --levelsEarnedThisWave_;
    return true;
}

void PlayerLevel::CandyCollectedCallback(Candy& /*candy*/) {
    ++currentXp_;
    if (currentXp_ >= requiredXp_) LevelUp();
    UpdateVisuals();
}

void PlayerLevel::LevelUp() {
    ++level_;
    ++levelsEarnedThisWave_;
    UpdateRequiredXp();
    currentXp_ = 0;
    onLevelUp.Invoke(level_);
}

// Level 0 needs 5 candies, level 1 needs 10.
void PlayerLevel::UpdateRequiredXp() { requiredXp_ = level_ * 5 + 5; }

void PlayerLevel::UpdateVisuals() {
    if (xpBar) xpBar->SetValue(static_cast<float>(currentXp_) / static_cast<float>(requiredXp_));
    if (levelText) levelText->text = "lvl " + std::to_string(level_ + 1);
}
