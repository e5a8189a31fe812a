/*
 * Turns a path in the content store into text or a parsed JSON object, and tells failures through
 * the caller's problem list. ReadObject builds on ReadText and then passes the text through three
 * gates in order: it must parse, be an object at the top, and hold no key twice in one object. A
 * failed gate adds its lines and yields nullopt, so a caller that gets a value has an object with
 * unambiguous keys.
 */
#include "game/content/ContentFile.h"

#include <functional>

#include "engine/platform/Resources.h"
#include "game/content/ContentFields.h"
#include "game/utilities/DuplicateKeyFinder.h"

namespace {

constexpr const char* kWholeFile = "(file)";

// The store's error starts with the path; the problem line names the file already.
std::string WithoutPath(const std::string& error, const std::string& path) {
    // With path "Data/Ads.json", the error "Data/Ads.json: cannot open" becomes "cannot open";
    // text without that prefix passes through unchanged.
    const std::string prefix = path + ": ";
    return error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
}

}  // namespace

std::optional<std::string> ContentFile::ReadText(const std::string& relativePath, ContentProblems& problems) {
    std::string text;
    std::string error;
    if (!engine::Resources::ReadText(relativePath, text, error)) {
        problems.Add(relativePath, kWholeFile, WithoutPath(error, relativePath));
        return std::nullopt;
    }
    return text;
}

std::optional<nlohmann::json> ContentFile::ReadObject(const std::string& relativePath,
                                                      ContentProblems& problems) {
    const std::optional<std::string> text = ReadText(relativePath, problems);
    if (!text) return std::nullopt;
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        // The parser reports by exception; it never leaves this function.
        problems.Add(relativePath, kWholeFile, "not valid JSON: " + ContentFields::ParserMessage(e.what()));
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        problems.Add(relativePath, kWholeFile,
                     "expected an object at the top, got " + ContentFields::DescribeType(parsed));
        return std::nullopt;
    }
    // The parser silently keeps the last of two equal keys, so the raw text has to be scanned. By
    // now it is known to be valid JSON.
    DuplicateKeyFinder finder;
    finder.Scan(*text);
    if (!finder.duplicates().empty()) {
        for (const std::string& path : finder.duplicates()) {
            problems.Add(relativePath, path, "written twice in the same object (only the last would count)");
        }
        // Duplicates counted beyond the listed paths are passed on as a number.
        problems.AddUnlisted(finder.count() - finder.duplicates().size());
        return std::nullopt;
    }
    return parsed;
}

std::vector<std::string> ContentFile::ListJson(const std::string& folder) {
    return engine::Resources::ListFolder(folder, ".json");
}
