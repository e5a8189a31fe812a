/*
 * Holds the list of stat and icon pairs, taken over at construction and handed out read-only by
 * reference.
 */
#pragma once
// The one table of stat icons.
#include <utility>
#include <vector>

#include "game/stats/StatIcon.h"

class StatIconDataSO {
public:
    StatIconDataSO() = default;
    explicit StatIconDataSO(std::vector<StatIcon> statIcons) : statIcons_(std::move(statIcons)) {}

    const std::vector<StatIcon>& StatIcons() const { return statIcons_; }

private:
    std::vector<StatIcon> statIcons_;
};
