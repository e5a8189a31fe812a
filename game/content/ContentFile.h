#pragma once
// Reads one content file through the content store and parses it as a JSON object.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/ContentProblems.h"

class ContentFile {
public:
    ContentFile() = delete;

    // The whole file; nothing (and a problem line) when it is missing or no readable file.
    static std::optional<std::string> ReadText(const std::string& relativePath, ContentProblems& problems);
    // The file's top-level object; nothing (and a problem line) when the file is missing,
    // unreadable, not JSON or not an object.
    static std::optional<nlohmann::json> ReadObject(const std::string& relativePath,
                                                    ContentProblems& problems);
    // The .json files of a folder, in file-name order.
    static std::vector<std::string> ListJson(const std::string& folder);
};
