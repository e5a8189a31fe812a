#pragma once
// The stat dictionary: stat -> amount, listed in insertion order (screens show stats in it).
#include "game/stats/Stat.h"
#include "game/utilities/OrderedMap.h"

using StatDictionary = OrderedMap<Stat, float>;
