#pragma once
// The stat dictionary: stat -> amount, listed in insertion order (screens show stats in it).
#include "game/utilities/OrderedMap.h"
#include "game/stats/Stat.h"

using StatDictionary = OrderedMap<Stat, float>;
