#pragma once
// Turns collected candy into experience and levels, and counts the levels earned that
// have not yet been turned into a bonus: that count decides how many wave transitions
// follow a wave.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class Candy;

class PlayerLevel : public engine::Component {
public:
    // Raised with the new level index (from 0; players see it plus one) at each level gained.
    static inline engine::Event<int> onLevelUp;

    // Authored
    engine::Ref<engine::Slider> xpBar;
    engine::Ref<engine::Text> levelText;
    // When set, every wave end and every bonus pick leads to another wave transition.
    bool DEBUG = false;

    // True (and one earned level consumed) while earned levels are left.
    bool HasLeveledUp();

    int requiredXp() const { return requiredXp_; }
    int currentXp() const { return currentXp_; }
    int level() const { return level_; }
    int levelsEarnedThisWave() const { return levelsEarnedThisWave_; }

    void Awake() override;
    void Start() override;

private:
    void CandyCollectedCallback(Candy& candy);
    void LevelUp();
    void UpdateRequiredXp();
    void UpdateVisuals();

    int requiredXp_ = 0;
    int currentXp_ = 0;
    int level_ = 0;
    int levelsEarnedThisWave_ = 0;
    engine::Connection candyConnection_;
};
