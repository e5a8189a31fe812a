#include "game/persistence/GameData.h"

#include <nlohmann/json.hpp>

#include <functional>

#include "game/persistence/JsonPrinter.h"
#include "game/persistence/SavedValueCodec.h"
#include "game/utilities/DuplicateKeyFinder.h"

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

// Every key written twice in the JSON text, as doubt lines; nothing when there is none.
std::vector<std::string> DuplicatesIn(const std::string& text, const std::string& where) {
    DuplicateKeyFinder finder;
    std::vector<std::string> found;
    if (!finder.Scan(text)) return found;
    for (const std::string& path : finder.duplicates())
        found.push_back(where + "\"" + path + "\" is written twice (only the last one was read)");
    if (finder.count() > finder.duplicates().size())
        found.push_back(where + std::to_string(finder.count() - finder.duplicates().size()) +
                        " more keys are written twice");
    return found;
}

// Keys the game writes are "<class>_<name>" without control characters; a key without the
// separator, with a control character or with a byte that was no character (read as U+FFFD)
// was damaged on the way (a disk error, an editor) and may be a value the game looks for.
bool LooksDamaged(const std::string& key) {
    if (key.find('_') == std::string::npos || key.find("\xEF\xBF\xBD") != std::string::npos) return true;
    for (const char c : key) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    }
    return false;
}

Json EntryJson(const GameData::Entry& entry) {
    if (const auto* unreadable = std::get_if<UnreadableEntry>(&entry)) return Json::parse(unreadable->json);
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

bool GameData::TryGetValue(const std::string& key, std::string& dataType, std::string& value) const {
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
    store.doubts_ = DuplicatesIn(text, "");
    for (const auto& [key, entry] : entries->items()) store.AddEntryFromFile(key, entry);
    return store;
}

void GameData::AddEntryFromFile(const std::string& key, const Json& entry) {
    if (LooksDamaged(key)) doubts_.push_back("the key \"" + key.substr(0, 80) + "\" looks damaged");
    std::string problem = ProblemOf(entry);
    if (!problem.empty()) {
        data_.Set(key, UnreadableEntry(entry.dump(), std::move(problem)));
        return;
    }
    const std::string& value = *StringMember(entry, "value");
    for (std::string& doubt : DuplicatesIn(value, "entry \"" + key + "\": its value: "))
        doubts_.push_back(std::move(doubt));
    Add(key, *StringMember(entry, "dataType"), value);
}
