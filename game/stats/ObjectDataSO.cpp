/*
 * Gathers an object's authored stat contributions into a dictionary.
 */
#include "game/stats/ObjectDataSO.h"

StatDictionary ObjectDataSO::BaseStats() const {
    StatDictionary stats;
    for (const StatData& data : data_.statDatas) stats.Add(data.stat, data.value);
    return stats;
}
