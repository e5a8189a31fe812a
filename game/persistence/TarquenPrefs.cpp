/*
 * Keeps the pairs in an optional vector, so a record without a list stays distinct from one with
 * an empty list. Add and Remove go through Find and List, which create a missing list first, while
 * the const methods read the optional directly and leave it absent. ToText and FromText carry the
 * same distinction through JSON.
 */
#include "game/persistence/TarquenPrefs.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/persistence/JsonPrinter.h"

using Json = nlohmann::ordered_json;

TarquenPrefs::TarquenPrefs() { Initialize(); }

void TarquenPrefs::Initialize() {
    if (!folderDatas_) folderDatas_.emplace();
}

std::vector<FolderData>& TarquenPrefs::List() {
    Initialize();
    return *folderDatas_;
}

// Returns the first match, or the end of the list. The iterator is valid only until the list next
// grows or loses an element.
std::vector<FolderData>::iterator TarquenPrefs::Find(const std::string& key) {
    return std::find_if(List().begin(), List().end(), [&](const FolderData& d) { return d.GetKey() == key; });
}

void TarquenPrefs::Add(const std::pair<std::string, std::string>& keyValuePair) {
    const auto& [key, value] = keyValuePair;
    const auto found = Find(key);
    if (found != List().end()) {
        if (value.empty()) {
            List().erase(found);
        } else {
            found->SetValue(value);
        }
        return;
    }
    // Reached only for an absent key, even with an empty value: adding ("a", "") twice to an empty
    // list first stores the pair, then erases it.
    List().emplace_back(key, value);
}

void TarquenPrefs::Remove(const std::string& key) {
    const auto found = Find(key);
    if (found != List().end()) List().erase(found);
}

std::string TarquenPrefs::GetValue(const std::string& key) const {
    if (!folderDatas_) return "";
    for (const FolderData& d : *folderDatas_) {
        if (d.GetKey() == key) return d.GetValue();
    }
    return "";
}

void TarquenPrefs::Log() const {
    if (!folderDatas_) return;
    for (const FolderData& d : *folderDatas_) engine::Log::Info(d.ToString());
}

std::string TarquenPrefs::ToText() const {
    Json record = Json::object();
    // An absent list leaves the field out, while an empty one is written as an empty array.
    if (folderDatas_) {
        Json list = Json::array();
        for (const FolderData& d : *folderDatas_)
            list.push_back(Json{{"key", d.GetKey()}, {"value", d.GetValue()}});
        record["folderDatas"] = std::move(list);
    }
    return JsonPrinter::Print(record);
}

std::optional<TarquenPrefs> TarquenPrefs::FromText(const std::string& text) {
    const Json record = Json::parse(text, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    // The Absent constructor skips Initialize, so a record without the field comes back with no
    // list.
    TarquenPrefs prefs{Absent{}};
    const auto list = record.find("folderDatas");
    if (list == record.end()) return prefs;
    if (!list->is_array()) return std::nullopt;
    prefs.folderDatas_.emplace();
    for (const Json& entry : *list) {
        // An entry that is no object gets end() for both iterators, so the check below stops
        // before dereferencing them.
        const auto key = entry.is_object() ? entry.find("key") : entry.end();
        const auto value = entry.is_object() ? entry.find("value") : entry.end();
        if (key == entry.end() || value == entry.end() || !key->is_string() || !value->is_string())
            return std::nullopt;
        // Repeated keys are all kept; lookups then see the first.
        prefs.folderDatas_->emplace_back(key->get<std::string>(), value->get<std::string>());
    }
    return prefs;
}
