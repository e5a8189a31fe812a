#include "game/utilities/DuplicateKeyFinder.h"

using nlohmann::json;

bool DuplicateKeyFinder::Scan(const std::string& text) { return json::sax_parse(text, this); }

bool DuplicateKeyFinder::Value() {
    if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    return true;
}

bool DuplicateKeyFinder::Open(bool isArray) {
    Value();  // a list or an object is itself an element of its parent
    frames_.push_back({isArray, -1, {}, {}});
    return true;
}

bool DuplicateKeyFinder::Close() {
    if (!frames_.empty()) frames_.pop_back();
    return true;
}

bool DuplicateKeyFinder::key(string_t& name) {
    if (frames_.empty()) return true;
    Frame& object = frames_.back();
    object.key = name;
    if (!object.keys.insert(object.key).second && ++count_ <= kMaxRecorded)
        duplicates_.push_back(PathOf(object.key));
    return true;
}

std::string DuplicateKeyFinder::PathOf(const std::string& key) const {
    std::string path;
    // Frame 0 is the top-level object; each later frame is named by its parent's position.
    for (size_t i = 1; i < frames_.size(); ++i) {
        const Frame& parent = frames_[i - 1];
        if (parent.isArray) {
            path.append("[").append(std::to_string(parent.index)).append("]");
        } else {
            if (!path.empty()) path.append(".");
            path.append(parent.key);
        }
    }
    if (!path.empty()) path.append(".");
    return path.append(key);
}
