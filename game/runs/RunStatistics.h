#pragma once
// The figures of one run, as the end screens show them: how long and how far it went, what
// fell to which weapon, what the player took and got back, and what was picked up and spent.
// RunStatisticsTracker feeds it from the game's events; it only counts.
#include <string>
#include <vector>

class WeaponDataSO;

class RunStatistics {
public:
    struct Kills {
        std::string kind;
        int count = 0;
    };
    struct WeaponDamage {
        std::string name;
        std::string sprite;
        int damage = 0;
    };

    // A wave starts and ends; time counts only inside a wave.
    void WaveStarted() { inWave_ = true; }
    void WaveEnded();
    void Tick(float seconds);
    void EnemyDefeated(const std::string& kind);
    void EnemyHit(const WeaponDataSO& weapon, int damage);
    void DamageTaken(float health) { damageTaken_ += health; }
    void AttackDodged() { ++attacksDodged_; }
    void HealthRecovered(float health) { healthRecovered_ += health; }
    void LifeStolen(float health) { healthStolen_ += health; }
    // One candy brings this many coins; one cash drop this many gems.
    void CandyCollected(int coins);
    void CashCollected(int gems) { gemsCollected_ += gems; }
    // The wallet now holds `coins`: a drop from the amount last seen was spent.
    void WalletChanged(int coins);
    void LevelReached(int levelIndex) { levelReached_ = levelIndex + 1; }
    void CharacterChosen(const std::string& name) { character_ = name; }
    void StartingWeaponGiven(const WeaponDataSO& weapon, int levelIndex);

    bool inWave() const { return inWave_; }
    float secondsSurvived() const { return secondsSurvived_; }
    int wavesSurvived() const { return wavesSurvived_; }
    int enemiesDefeated() const;
    // Kinds in the order they first fell.
    const std::vector<Kills>& kills() const { return kills_; }
    int KillsOf(const std::string& kind) const;
    // Weapons in the order they first struck.
    const std::vector<WeaponDamage>& weaponDamage() const { return weaponDamage_; }
    int DamageOf(const std::string& weaponName) const;
    // The same, most damage first (first struck first among equals).
    std::vector<WeaponDamage> WeaponsByDamage() const;
    float damageTaken() const { return damageTaken_; }
    int attacksDodged() const { return attacksDodged_; }
    float healthRecovered() const { return healthRecovered_; }
    float healthStolen() const { return healthStolen_; }
    int candyCollected() const { return candyCollected_; }
    int coinsCollected() const { return coinsCollected_; }
    int gemsCollected() const { return gemsCollected_; }
    int coinsSpent() const { return coinsSpent_; }
    // As players see it: 1 before the first level up.
    int levelReached() const { return levelReached_; }
    const std::string& character() const { return character_; }
    const std::string& startingWeapon() const { return startingWeapon_; }
    const std::string& startingWeaponSprite() const { return startingWeaponSprite_; }
    // As players see it, from 1.
    int startingWeaponLevel() const { return startingWeaponLevel_; }

    // "4:05", "0:09", "1:02:03".
    static std::string FormatTime(float seconds);

private:
    bool inWave_ = false;
    float secondsSurvived_ = 0.f;
    int wavesSurvived_ = 0;
    std::vector<Kills> kills_;
    std::vector<WeaponDamage> weaponDamage_;
    float damageTaken_ = 0.f;
    int attacksDodged_ = 0;
    float healthRecovered_ = 0.f;
    float healthStolen_ = 0.f;
    int candyCollected_ = 0;
    int coinsCollected_ = 0;
    int gemsCollected_ = 0;
    int coinsSpent_ = 0;
    int lastCoins_ = 0;
    int levelReached_ = 1;
    std::string character_;
    std::string startingWeapon_;
    std::string startingWeaponSprite_;
    int startingWeaponLevel_ = 0;
};
