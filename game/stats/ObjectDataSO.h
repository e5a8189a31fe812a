#pragma once
// A passive object: while carried, each of its stat contributions adds to the player's stats.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/stats/StatData.h"
#include "game/stats/StatDictionary.h"

class ObjectDataSO {
public:
    struct Authored {
        std::string Name;
        std::string Icon;          // sprite name
        int32_t Price = 0;         // run currency
        int32_t RecyclePrice = 0;  // run currency paid back on recycling
        int32_t Rarity = 0;        // level index of the object's colours
        std::vector<StatData> statDatas;
    };

    ObjectDataSO() = default;
    explicit ObjectDataSO(Authored authored) : data_(std::move(authored)) {}

    const std::string& Name() const { return data_.Name; }
    const std::string& Icon() const { return data_.Icon; }
    int32_t Price() const { return data_.Price; }
    int32_t RecyclePrice() const { return data_.RecyclePrice; }
    int32_t Rarity() const { return data_.Rarity; }

    // One entry per stat contribution, in authored order: a new dictionary per call. A stat
    // listed twice keeps its first value (content validation rejects such a file).
    StatDictionary BaseStats() const;

private:
    Authored data_;
};
