#pragma once
// A small list of text key/value pairs in insertion order, searched linearly. Add puts,
// replaces or (with an empty value) removes a pair. The list can be written and read as
// JSON in the save file's layout ({"folderDatas": [{"key": .., "value": ..}, ..]}); a
// record read without the list has none until Initialize().
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/persistence/FolderData.h"

class TarquenPrefs {
public:
    TarquenPrefs();

    // Gives the record an empty list when it has none (after reading one without it).
    void Initialize();
    // An empty value removes an existing key (and is stored as such for an absent key);
    // otherwise the value replaces the key's value in place, or a new pair is appended.
    void Add(const std::pair<std::string, std::string>& keyValuePair);
    // Removes the first pair with the key; nothing when there is none.
    void Remove(const std::string& key);
    // The key's value; the empty text when the key is absent.
    std::string GetValue(const std::string& key) const;
    // Logs every pair, one line each, in list order (a debugging aid).
    void Log() const;

    // Nullopt while the record has no list.
    const std::optional<std::vector<FolderData>>& folderDatas() const { return folderDatas_; }

    std::string ToText() const;
    // Nullopt unless the text is a JSON object whose "folderDatas", when present, is a list of
    // objects that each have a "key" and a "value" text.
    static std::optional<TarquenPrefs> FromText(const std::string& text);

private:
    struct Absent {};
    explicit TarquenPrefs(Absent) {}
    std::vector<FolderData>::iterator Find(const std::string& key);
    std::vector<FolderData>& List();

    std::optional<std::vector<FolderData>> folderDatas_;  // serialised
};
