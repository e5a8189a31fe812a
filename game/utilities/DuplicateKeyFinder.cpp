#include "game/utilities/DuplicateKeyFinder.h"

using nlohmann::json;

void DuplicateKeyFinder::BeginElement() {
    if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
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

bool DuplicateKeyFinder::operator()(int /*depth*/, json::parse_event_t event, json& parsed) {
    switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            BeginElement();
            frames_.push_back({event == json::parse_event_t::array_start, -1, {}, {}});
            break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            if (!frames_.empty()) frames_.pop_back();
            break;
        case json::parse_event_t::key:
            if (!frames_.empty() && parsed.is_string()) {
                Frame& object = frames_.back();
                object.key = parsed.get<std::string>();
                if (!object.keys.insert(object.key).second && ++count_ <= kMaxRecorded)
                    duplicates_.push_back(PathOf(object.key));
            }
            break;
        case json::parse_event_t::value: BeginElement(); break;
    }
    return true;
}
