#pragma once
// One entry of the save store: the type tag of the stored value's wrapper and the
// wrapper's JSON text, in the order the file lists them.
#include <string>
#include <utility>

struct GameDataItem {
    std::string dataType;
    std::string value;

    GameDataItem() = default;
    GameDataItem(std::string dataType_, std::string value_)
        : dataType(std::move(dataType_)), value(std::move(value_)) {}

    bool operator==(const GameDataItem&) const = default;
};
