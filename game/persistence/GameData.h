#pragma once
// The save store's contents: entries under full keys ("CurrencyManager_PremiumCurrency"),
// kept in the order their keys were first stored, and the save file's text for them.
#include <optional>
#include <string>

#include "game/utilities/OrderedMap.h"
#include "game/persistence/GameDataItem.h"

class GameData {
  public:
    GameData() = default;

    // Stores the entry; a key stored before keeps its place in the order.
    void Add(const std::string& key, const std::string& dataType, const std::string& value);
    // The entry's type tag and value text; false (both emptied) when the key is absent.
    bool TryGetValue(const std::string& key, std::string& dataType, std::string& value) const;

    const OrderedMap<std::string, GameDataItem>& data() const { return data_; }

    // The whole save file: the pretty-printed store and one final line feed.
    std::string ToFileText() const;
    // The store read back from a save file's text. Nullopt, with the reason in `error`, when
    // the text is no JSON, lacks "data", has an entry without "dataType" or "value", names
    // an unknown type or holds a value that does not decode.
    static std::optional<GameData> FromFileText(const std::string& text, std::string& error);

    bool operator==(const GameData&) const = default;

  private:
    OrderedMap<std::string, GameDataItem> data_;
};
