#pragma once
// The stat dictionary: stat -> amount, listed in insertion order (screens show stats in it).
#include "game/data/OrderedMap.h"
#include "game/data/Stat.h"

using StatDictionary = OrderedMap<Stat, float>;
