#include "game/persistence/GameData.h"

#include <nlohmann/json.hpp>

#include "game/persistence/JsonPrinter.h"
#include "game/persistence/SavedValueCodec.h"

namespace {

using Json = nlohmann::ordered_json;

// The string member `name` of an entry, or nullptr when it is missing or no string.
const std::string* StringMember(const Json& entry, const char* name) {
    if (!entry.is_object()) return nullptr;
    const auto it = entry.find(name);
    if (it == entry.end() || !it->is_string()) return nullptr;
    return &it->get_ref<const std::string&>();
}

// Why an entry of the file cannot be read; empty when it can.
std::string ProblemOf(const Json& entry) {
    const std::string* dataType = StringMember(entry, "dataType");
    const std::string* value = StringMember(entry, "value");
    if (!dataType || !value) return "it lacks a \"dataType\" or \"value\" text";
    if (!SavedValueCodec::KnowsType(*dataType)) return "its type " + *dataType + " is unknown";
    // Decoding every value now means an entry the game accepts never fails it later.
    if (!SavedValueCodec::Decode(*dataType, *value)) return "it holds no readable " + *dataType;
    return "";
}

Json EntryJson(const GameData::Entry& entry) {
    if (const auto* unreadable = std::get_if<UnreadableEntry>(&entry))
        return Json::parse(unreadable->json);
    const auto& item = std::get<GameDataItem>(entry);
    Json json = Json::object();
    json["dataType"] = item.dataType;
    json["value"] = item.value;
    return json;
}

}  // namespace

void GameData::Add(const std::string& key, const std::string& dataType, const std::string& value) {
    data_.Set(key, GameDataItem(dataType, value));
}

bool GameData::TryGetValue(const std::string& key, std::string& dataType,
                           std::string& value) const {
    const Entry* entry = data_.Find(key);
    const GameDataItem* item = entry ? std::get_if<GameDataItem>(entry) : nullptr;
    if (!item) {
        dataType.clear();
        value.clear();
        return false;
    }
    dataType = item->dataType;
    value = item->value;
    return true;
}

std::vector<std::pair<std::string, std::string>> GameData::UnreadableEntries() const {
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& [key, entry] : data_) {
        if (const auto* unreadable = std::get_if<UnreadableEntry>(&entry))
            found.emplace_back(key, unreadable->reason);
    }
    return found;
}

std::string GameData::ToFileText() const {
    Json entries = Json::object();
    for (const auto& [key, entry] : data_) entries[key] = EntryJson(entry);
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
        std::string problem = ProblemOf(entry);
        if (problem.empty()) {
            store.Add(key, *StringMember(entry, "dataType"), *StringMember(entry, "value"));
        } else {
            store.data_.Set(key, UnreadableEntry(entry.dump(), std::move(problem)));
        }
    }
    return store;
}
