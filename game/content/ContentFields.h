#pragma once
// ContentFields: the engine's field reader with the words of game data ("missing field",
// "expected a number, got text"), reporting to the content tree's ContentProblems as
// "file: field: problem", plus the reads only game data has: sprites and sounds that must
// exist, colours and fixed-length number lists. Fields are required unless read with an
// Optional... call; after the reads, RejectUnknown reports every field nobody asked for.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/JsonFields.h"
#include "game/content/ContentProblems.h"

class ContentFields : public engine::JsonFields {
public:
    // path is the object's place in the file ("" at the top, "bullet", "waves[3]").
    ContentFields(const nlohmann::json& object, std::string file, std::string path,
                  ContentProblems& problems);

    const std::string& file() const { return source(); }
    // Problems found in the whole content tree so far (to tell whether a read added one).
    size_t problemCount() const { return problems().size(); }

    // A sprite name whose file Sprites/<name>.svg exists in the content store.
    std::optional<std::string> Sprite(std::string_view key);
    // A sound name whose definition Sounds/<name>.json exists and can be synthesised; the
    // sound is made now and kept in the sound library for the weapons that play it.
    std::optional<std::string> Sound(std::string_view key);
    // "#RRGGBB" or "#RRGGBBAA".
    std::optional<engine::Color> Color(std::string_view key);
    // A list of colours; at least one, at most maxItems.
    std::optional<std::vector<engine::Color>> ColorList(std::string_view key, size_t maxItems);
    // A nested object, read with its own ContentFields.
    std::optional<ContentFields> Object(std::string_view key);
    // A list whose elements are all objects (possibly none, at most maxItems); each
    // element's path is key[i].
    std::optional<std::vector<ContentFields>> ObjectList(std::string_view key, size_t maxItems);
    // A list of exactly count numbers, each within bounds.
    std::optional<std::vector<float>> NumberList(std::string_view key, size_t count,
                                                 Bounds bounds = Bounds::Any());

    static bool SpriteExists(const std::string& spriteName);

private:
    // Reports a list longer than maxItems; false then.
    bool CheckLength(std::string_view key, const nlohmann::json& list, size_t maxItems) const;
    explicit ContentFields(engine::JsonFields fields) : engine::JsonFields(std::move(fields)) {}
};
