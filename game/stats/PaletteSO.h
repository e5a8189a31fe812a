#pragma once
// The level and rarity colours: entry i colours level (or rarity) i. Fill and outline lists
// are independent and each is indexed on its own length.
#include <utility>
#include <vector>

#include "engine/core/Color.h"

class PaletteSO {
public:
    PaletteSO() = default;
    PaletteSO(std::vector<engine::Color> levelColors, std::vector<engine::Color> levelOutlineColors)
        : levelColors_(std::move(levelColors)), levelOutlineColors_(std::move(levelOutlineColors)) {}

    const std::vector<engine::Color>& LevelColors() const { return levelColors_; }
    const std::vector<engine::Color>& LevelOutlineColors() const { return levelOutlineColors_; }

private:
    std::vector<engine::Color> levelColors_;
    std::vector<engine::Color> levelOutlineColors_;
};
