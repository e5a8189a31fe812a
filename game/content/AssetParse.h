#pragma once
// The shared frame of every asset loader: read the file, hand its top-level fields to a
// parse function, reject the fields nobody read, and keep the result only when the file
// added no problem.
#include <optional>
#include <string>

#include "game/content/ContentFields.h"
#include "game/content/ContentFile.h"
#include "game/content/ContentProblems.h"

template <class Parse>
auto ParseAssetFile(const std::string& relativePath, ContentProblems& problems, Parse parse)
    -> decltype(parse(std::declval<ContentFields&>())) {
    const std::optional<nlohmann::json> object = ContentFile::ReadObject(relativePath, problems);
    if (!object) return std::nullopt;
    ContentFields fields(*object, relativePath, "", problems);
    const size_t before = problems.size();
    auto result = parse(fields);
    fields.RejectUnknown();
    if (problems.size() != before) return std::nullopt;
    return result;
}
