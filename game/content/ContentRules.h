#pragma once
// Problem texts and rules shared by several loaders.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/content/ContentFields.h"
#include "game/stats/Stat.h"

class ContentRules {
public:
    ContentRules() = delete;

    // The physics step a fast trigger must not skip through (bodies do not sweep).
    static constexpr float kPhysicsStep = 0.02f;
    // The largest authored values the engine and a run can hold, in world units (units per
    // second for speeds). A body much larger than the arena's blocks breaks the physics
    // engine's contact solving; a speed above kMaxBulletSpeed crosses the arena in a second.
    static constexpr double kMaxBodyRadius = 2;
    static constexpr double kMaxSpriteSize = 10;
    static constexpr double kMaxReach = 30;
    static constexpr double kMaxBulletSpeed = 200;
    // House ads: waits a player sits through (seconds), and places and sizes on an ad's
    // background (its own units, a few thousand at most for any picture the renderer holds).
    static constexpr double kMaxAdSeconds = 60;
    static constexpr double kMaxAdUnits = 10000;
    static constexpr double kMaxRewardAmount = 1000;
    static constexpr double kMaxPaidValueMicros = 1e9;

    // unknown template "Sword" (known: MeleeWeapon, RangeWeapon)
    static std::string UnknownTemplate(const std::string& name, const std::vector<std::string>& known);
    // Reads the price field (priceKey) and "RecyclePrice", both at least 0, into the two
    // outputs (0 when missing). A recycle price above the price would let a player buy and
    // recycle for profit, so it is a problem too.
    static void ReadPrices(ContentFields& fields, std::string_view priceKey, int32_t& price,
                           int32_t& recyclePrice);
    // A stat named by its enumeration name ("AttackSpeed").
    static std::optional<Stat> ReadStat(ContentFields& fields, std::string_view key);
    // Reports a stat that a list holds twice; seen maps each stat to where it first came.
    static bool CheckUniqueStat(const ContentFields& fields, std::string_view key, Stat stat,
                                std::vector<std::pair<Stat, std::string>>& seen);
};
