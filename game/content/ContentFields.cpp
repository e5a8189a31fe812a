/*
 * Adds the content-specific readers to engine::JsonFields: sprites, sounds, colours and lists of
 * limited length. A reader gets the text or list through the base class and then checks it
 * further; a failed check lists a problem and gives nullopt, so the caller can go on with other
 * fields. Sprite and Sound also look into the resources, so a name is accepted only when its file
 * exists. Nested objects are wrapped again as ContentFields, which keeps these readers available
 * inside them.
 */
#include "game/content/ContentFields.h"

#include "engine/audio/SoundLibrary.h"
#include "engine/platform/Resources.h"

using nlohmann::json;

namespace {

constexpr engine::JsonFields::Wording kContentWording{
    .missing = "missing field", .text = "text", .object = "an object", .list = "a list", .detailed = true};

// A colour field's problem: what it holds instead, text shown in quotes.
std::string ColorProblem(const json& got) {
    std::string problem = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got ";
    if (!got.is_string()) return problem + ContentFields::DescribeType(got);
    return problem.append("\"").append(got.get_ref<const std::string&>()).append("\"");
}

// A value as a problem line quotes it: a list of a million numbers shows its start only.
std::string Abbreviated(const json& value) {
    constexpr size_t kMaxQuoted = 60;
    std::string text = value.dump();
    // The count is that of the whole list, not of the part quoted: a million numbers show as 60
    // characters followed by "... (1000000 entries)".
    if (text.size() > kMaxQuoted)
        text.resize(kMaxQuoted), text.append("... (" + std::to_string(value.size()) + " entries)");
    return text;
}

}  // namespace

ContentFields::ContentFields(const json& object, std::string file, std::string path,
                             ContentProblems& problems)
    : engine::JsonFields(object, std::move(path), problems, kContentWording, std::move(file)) {}

bool ContentFields::SpriteExists(const std::string& spriteName) {
    // The name may contain a folder: "Icons/Lock" becomes Sprites/Icons/Lock.svg.
    return engine::Resources::Exists("Sprites/" + spriteName + ".svg");
}

std::optional<std::string> ContentFields::Sprite(std::string_view key) {
    std::optional<std::string> name = String(key);
    if (!name) return std::nullopt;
    if (!Check(SpriteExists(*name), key,
               "unknown sprite \"" + *name + "\" (no file Sprites/" + *name + ".svg)")) {
        return std::nullopt;
    }
    return name;
}

std::optional<std::string> ContentFields::Sound(std::string_view key) {
    std::optional<std::string> name = String(key);
    if (!name) return std::nullopt;
    const std::string path = engine::SoundLibrary::ClipPath(*name);
    if (!Check(engine::Resources::Exists(path), key,
               "unknown sound \"" + *name + "\" (no file " + path + ")")) {
        return std::nullopt;
    }
    // A file that exists may still not give a usable clip, so it is loaded here as well. The fault
    // is then reported against this field, with the loader's own reason.
    std::string error;
    if (!engine::SoundLibrary::Load(*name, error)) {
        Problem(key, "sound \"" + *name + "\" cannot be made: " + error);
        return std::nullopt;
    }
    return name;
}

std::optional<engine::Color> ContentFields::Color(std::string_view key) {
    std::optional<std::string> text = String(key);
    if (!text) return std::nullopt;
    engine::Color color;
    if (!Check(engine::Color::TryParseHex(*text, color), key, ColorProblem(json(*text)))) {
        return std::nullopt;
    }
    return color;
}

std::optional<std::vector<engine::Color>> ContentFields::ColorList(std::string_view key, size_t maxItems) {
    const json* list = Typed(key, Need::Required, &json::is_array, "a list of colours");
    if (!list) return std::nullopt;
    // Emptiness and length are settled before any entry is parsed, so an overlong list gives one
    // problem and not one for each bad colour.
    if (!Check(!list->empty(), key, "must hold at least one colour")) return std::nullopt;
    if (!CheckLength(key, *list, maxItems)) return std::nullopt;
    std::vector<engine::Color> colors;
    bool ok = true;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& item = (*list)[i];
        engine::Color color;
        if (item.is_string() && engine::Color::TryParseHex(item.get<std::string>(), color)) {
            colors.push_back(color);
            continue;
        }
        // Good entries leave through continue, so ok is written only for a bad one and a later
        // good colour cannot reset it. The loop goes on, giving each bad entry a problem with its
        // own index.
        ok = ProblemAt(PathOf(key, i), ColorProblem(item));
    }
    if (!ok) return std::nullopt;
    return colors;
}

std::optional<ContentFields> ContentFields::Object(std::string_view key) {
    std::optional<engine::JsonFields> fields = engine::JsonFields::Object(key);
    if (!fields) return std::nullopt;
    return ContentFields(std::move(*fields));
}

bool ContentFields::CheckLength(std::string_view key, const json& list, size_t maxItems) const {
    return Check(
        list.size() <= maxItems, key,
        "must hold at most " + std::to_string(maxItems) + " entries, got " + std::to_string(list.size()));
}

std::optional<std::vector<ContentFields>> ContentFields::ObjectList(std::string_view key, size_t maxItems) {
    // An absent key skips this block and is left to the base class's ObjectList. When the key is
    // present, the length is checked on the raw list, before a reader is made for each entry.
    if (Has(key)) {
        const json* raw = Typed(key, Need::Required, &json::is_array, "a list");
        if (!raw || !CheckLength(key, *raw, maxItems)) return std::nullopt;
    }
    std::optional<std::vector<engine::JsonFields>> list = engine::JsonFields::ObjectList(key);
    if (!list) return std::nullopt;
    std::vector<ContentFields> items;
    for (engine::JsonFields& item : *list) items.push_back(ContentFields(std::move(item)));
    return items;
}

std::optional<std::vector<float>> ContentFields::NumberList(std::string_view key, size_t count,
                                                            Bounds bounds) {
    const std::string expected = "a list of " + std::to_string(count) + " numbers";
    const json* list = Typed(key, Need::Required, &json::is_array, expected);
    if (!list) return std::nullopt;
    // Length and types are checked for the whole list first: with a count of 2, [10, "a"] gives
    // "expected a list of 2 numbers, got [10,"a"]". Only a list of the right shape has its numbers
    // tested against the bounds.
    bool ok = list->size() == count;
    for (const json& item : *list) ok = ok && item.is_number();
    if (!Check(ok, key, "expected " + expected + ", got " + Abbreviated(*list))) return std::nullopt;
    std::vector<float> numbers;
    for (const json& item : *list) {
        std::optional<float> number = CheckedNumber(key, item, bounds);
        // One refused number fails the whole list, so a caller that gets a list can index it up to
        // count without checking its size.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}
