#include "game/persistence/GameData.h"

#include <nlohmann/json.hpp>

#include "game/persistence/JsonPrinter.h"
#include "game/persistence/SavedValueCodec.h"

namespace {

using Json = nlohmann::ordered_json;

// The string member `name` of an entry, or nullptr when it is missing or no string.
const std::string* StringMember(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return nullptr;
    return &it->get_ref<const std::string&>();
}

}  // namespace

void GameData::Add(const std::string& key, const std::string& dataType, const std::string& value) {
    data_.Set(key, GameDataItem(dataType, value));
}

bool GameData::TryGetValue(const std::string& key, std::string& dataType,
                           std::string& value) const {
    const GameDataItem* item = data_.Find(key);
    if (!item) {
        dataType.clear();
        value.clear();
        return false;
    }
    dataType = item->dataType;
    value = item->value;
    return true;
}

std::string GameData::ToFileText() const {
    Json entries = Json::object();
    for (const auto& [key, item] : data_) {
        Json entry = Json::object();
        entry["dataType"] = item.dataType;
        entry["value"] = item.value;
        entries[key] = std::move(entry);
    }
    Json root = Json::object();
    root["data"] = std::move(entries);
    return JsonPrinter::Print(root) + "\n";
}

std::optional<GameData> GameData::FromFileText(const std::string& text, std::string& error) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "it is not JSON";
        return std::nullopt;
    }
    const auto entries = root.is_object() ? root.find("data") : root.end();
    if (entries == root.end() || !entries->is_object()) {
        error = "it has no \"data\" object";
        return std::nullopt;
    }
    GameData store;
    for (const auto& [key, entry] : entries->items()) {
        const std::string* dataType = entry.is_object() ? StringMember(entry, "dataType") : nullptr;
        const std::string* value = entry.is_object() ? StringMember(entry, "value") : nullptr;
        if (!dataType || !value) {
            error = "entry \"" + key + "\" lacks a \"dataType\" or \"value\" text";
            return std::nullopt;
        }
        // Decoding every value now means a file the game accepts never fails it later.
        if (!SavedValueCodec::Decode(*dataType, *value)) {
            error = "entry \"" + key + "\" holds no readable " + *dataType;
            return std::nullopt;
        }
        store.Add(key, *dataType, *value);
    }
    return store;
}
