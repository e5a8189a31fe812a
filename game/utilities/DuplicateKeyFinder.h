#pragma once
// Finds keys written twice in one JSON object while the text is parsed. The JSON reader
// would silently keep the last one, which hides copy-and-paste mistakes in content files and
// loses a value of a save file. Only the first kMaxRecorded paths are kept (each costs as
// much as the file is deep); the rest are counted.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class DuplicateKeyFinder {
public:
    // The parser callback: records the event, keeps every value.
    bool operator()(int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed);

    static constexpr size_t kMaxRecorded = 100;

    // Field paths of the first repeated keys ("bullet.radius", "waves[2].name"), in text order.
    const std::vector<std::string>& duplicates() const { return duplicates_; }
    // Every repeated key, recorded or not.
    size_t count() const { return count_; }

private:
    struct Frame {
        bool isArray = false;
        int index = -1;   // arrays: index of the current element
        std::string key;  // objects: the current key
        std::set<std::string> keys;
    };

    void BeginElement();
    std::string PathOf(const std::string& key) const;

    std::vector<Frame> frames_;
    std::vector<std::string> duplicates_;
    size_t count_ = 0;
};
