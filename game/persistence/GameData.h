#pragma once
// The save store's contents: entries under full keys ("CurrencyManager_PremiumCurrency"),
// kept in the order their keys were first stored, and the save file's text for them.
//
// An entry of the file that cannot be read stays among them at its place, unreadable: no
// lookup finds it, and the file text puts it back as it was, until the game stores a value
// of its own under that key.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/persistence/GameDataItem.h"
#include "game/persistence/UnreadableEntry.h"
#include "game/utilities/OrderedMap.h"

class GameData {
public:
    using Entry = std::variant<GameDataItem, UnreadableEntry>;

    GameData() = default;

    // Stores the entry; a key stored before (readable or not) keeps its place in the order.
    void Add(const std::string& key, const std::string& dataType, const std::string& value);
    // The entry's type tag and value text; false (both emptied) when the key is absent or
    // its entry could not be read.
    bool TryGetValue(const std::string& key, std::string& dataType, std::string& value) const;
    // The keys of the entries that could not be read, with the reason for each, in order.
    std::vector<std::pair<std::string, std::string>> UnreadableEntries() const;
    // What of the file was read but may not be what its writer meant: keys written twice (the
    // last one counts), a value holding "myObject" twice, a key name that looks damaged.
    const std::vector<std::string>& doubts() const { return doubts_; }
    // True when the file held bytes the store did not fully read (doubts or unreadable
    // entries): writing over it would lose them.
    bool HoldsUnreadData() const { return !doubts_.empty() || !UnreadableEntries().empty(); }

    // The whole save file: the pretty-printed store and one final line feed.
    std::string ToFileText() const;
    // The store read back from a save file's text. Nullopt, with the reason in `error`, when
    // the text is no JSON or not a store at all (no object with a "data" object). An entry
    // without "dataType" or "value", of an unknown type or with a value that does not decode
    // is kept as an unreadable entry.
    static std::optional<GameData> FromFileText(const std::string& text, std::string& error);

    bool operator==(const GameData&) const = default;

private:
    void AddEntryFromFile(const std::string& key, const nlohmann::ordered_json& entry);

    OrderedMap<std::string, Entry> data_;
    std::vector<std::string> doubts_;
};
