/*
 * Reads typed values out of one JSON object and reports each fault with its file and path. A typed
 * read goes through TypedField, which uses Field to record the key and find the value, then tests
 * the JSON type; text, range and file checks follow. Failures go to the shared ContentProblems and
 * come back as an empty optional, so the caller can carry on with the next field. The keys
 * recorded in read_ are what RejectUnknown later compares with the object, so it must run after
 * all reads. Nested objects get their own JsonFields with a longer path and a fresh read_.
 */
#include "game/content/JsonFields.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/audio/SoundLibrary.h"
#include "engine/platform/Resources.h"

using nlohmann::json;

namespace {

bool IsString(const json& v) { return v.is_string(); }
bool IsNumber(const json& v) { return v.is_number(); }
bool IsBool(const json& v) { return v.is_boolean(); }
bool IsObject(const json& v) { return v.is_object(); }
bool IsArray(const json& v) { return v.is_array(); }

}  // namespace

// Only the addresses of object and problems are kept, so both must outlive this reader and any
// nested readers made from it.
JsonFields::JsonFields(const json& object, std::string file, std::string path,
                       ContentProblems& problems)
    : object_(&object), file_(std::move(file)), path_(std::move(path)), problems_(&problems) {}

std::string JsonFields::PathOf(std::string_view key) const {
    if (path_.empty()) return std::string(key);
    return path_ + "." + std::string(key);
}

// A key whose value is null counts as present, so an optional field written as null is reported as
// the wrong type instead of taking its fallback.
bool JsonFields::Has(std::string_view key) const { return object_->contains(key); }

void JsonFields::Problem(std::string_view key, std::string_view problem) const {
    problems_->Add(file_, PathOf(key), problem);
}

bool JsonFields::Check(bool ok, std::string_view key, std::string_view problem) const {
    if (!ok) Problem(key, problem);
    return ok;
}

std::string JsonFields::FormatNumber(double value) {
    // Six significant digits: authored numbers read back as written, and float products
    // such as 40 × 0.02 show as 0.8 rather than 0.79999995.
    char text[32];
    // The longest results, such as -1.23457e-308, take 13 characters, well within the buffer.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string JsonFields::DescribeType(const json& value) {
    switch (value.type()) {
        case json::value_t::string: return "text";
        case json::value_t::boolean: return "true/false";
        case json::value_t::object: return "an object";
        case json::value_t::array: return "a list";
        case json::value_t::null: return "null";
        // Floats go through FormatNumber for a short form, while whole numbers below use dump and
        // keep all their digits.
        case json::value_t::number_float: return "the number " + FormatNumber(value.get<double>());
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "the number " + value.dump();
        default: return "something else";
    }
}

bool JsonFields::SpriteExists(const std::string& spriteName) {
    return engine::Resources::Exists("Sprites/" + spriteName + ".svg");
}

const json* JsonFields::Field(std::string_view key) {
    // The key is recorded before the lookup and any type check, so a field that turns out bad is
    // reported once and not again as unknown.
    read_.emplace(key);
    const auto it = object_->find(key);
    if (it == object_->end()) {
        Problem(key, "missing field");
        return nullptr;
    }
    // The pointer leads into the JSON object itself, so it is valid only while that object lives
    // unchanged.
    return &*it;
}

const json* JsonFields::TypedField(std::string_view key, bool ok(const json&),
                                   std::string_view expected) {
    const json* value = Field(key);
    if (!value) return nullptr;
    // Callers use get<T>() on the result without a further test, which relies on this check having
    // passed.
    if (!ok(*value)) {
        Problem(key, "expected " + std::string(expected) + ", got " + DescribeType(*value));
        return nullptr;
    }
    return value;
}

std::optional<std::string> JsonFields::String(std::string_view key, bool allowEmpty) {
    const json* value = TypedField(key, IsString, "text");
    if (!value) return std::nullopt;
    std::string text = value->get<std::string>();
    // Check both tests and reports: an empty text adds its problem here and the caller just gets
    // nothing.
    if (!allowEmpty && !Check(!text.empty(), key, "must not be empty")) return std::nullopt;
    return text;
}

std::string JsonFields::OptionalString(std::string_view key, const std::string& fallback) {
    if (!Has(key)) {
        read_.emplace(key);
        return fallback;
    }
    // Empty text is allowed and returned as it is. A value of the wrong type is reported, and the
    // fallback is still returned.
    return String(key, true).value_or(fallback);
}

std::optional<std::string> JsonFields::Sprite(std::string_view key) {
    std::optional<std::string> name = String(key);
    if (!name) return std::nullopt;
    // The name has passed String, so it is not empty when the file path is built from it.
    if (!Check(SpriteExists(*name), key,
               "unknown sprite \"" + *name + "\" (no file Sprites/" + *name + ".svg)")) {
        return std::nullopt;
    }
    return name;
}

std::optional<std::string> JsonFields::Sound(std::string_view key) {
    std::optional<std::string> name = String(key);
    if (!name) return std::nullopt;
    const std::string path = engine::SoundLibrary::ClipPath(*name);
    // The file is looked for before CheckClip runs, so a misspelt name gets the "no file" message,
    // and the later one is left for files that exist but give no sound.
    if (!Check(engine::Resources::Exists(path), key,
               "unknown sound \"" + *name + "\" (no file " + path + ")")) {
        return std::nullopt;
    }
    std::string error;
    if (!engine::SoundLibrary::CheckClip(*name, error)) {
        Problem(key, "sound \"" + *name + "\" cannot be made: " + error);
        return std::nullopt;
    }
    return name;
}

// Tests a value against optional limits and reports at most one problem. The order of the tests
// picks the wording. For the range above 0 up to 5, a value of -1 fails the first test and reads
// "must be between 0 and 5", while exactly 0 passes it and is caught by the second as "must be
// greater than 0".
bool JsonFields::InBounds(std::string_view key, double value, Bounds bounds) const {
    const std::string got = ", got " + FormatNumber(value);
    if (bounds.min && bounds.max && (value < *bounds.min || value > *bounds.max)) {
        Problem(key, "must be between " + FormatNumber(*bounds.min) + " and " +
                         FormatNumber(*bounds.max) + got);
        return false;
    }
    if (bounds.min && bounds.minExclusive && value <= *bounds.min) {
        Problem(key, "must be greater than " + FormatNumber(*bounds.min) + got);
        return false;
    }
    // Reached with a value below min only when there is no max and min is inclusive; the tests
    // above have dealt with the other cases.
    if (bounds.min && value < *bounds.min) {
        Problem(key, "must be at least " + FormatNumber(*bounds.min) + got);
        return false;
    }
    if (bounds.max && value > *bounds.max) {
        Problem(key, "must be at most " + FormatNumber(*bounds.max) + got);
        return false;
    }
    return true;
}

std::optional<float> JsonFields::CheckedNumber(std::string_view key, const json& value,
                                               Bounds bounds) const {
    // The value stays a double through both checks, so limits are compared before rounding to
    // float. A number such as 1e39 is refused first because it does not fit a float and the cast
    // below would be undefined.
    const double number = value.get<double>();
    if (!Check(std::fabs(number) <= std::numeric_limits<float>::max(), key,
               "is too large, got " + FormatNumber(number))) {
        return std::nullopt;
    }
    if (!InBounds(key, number, bounds)) return std::nullopt;
    return static_cast<float>(number);
}

std::optional<float> JsonFields::Number(std::string_view key, Bounds bounds) {
    const json* value = TypedField(key, IsNumber, "a number");
    if (!value) return std::nullopt;
    return CheckedNumber(key, *value, bounds);
}

// A missing field gives fallback without testing it against bounds. A present but bad one gives
// nothing, unlike OptionalString, which falls back in both cases.
std::optional<float> JsonFields::OptionalNumber(std::string_view key, float fallback, Bounds bounds) {
    if (!Has(key)) {
        read_.emplace(key);
        return fallback;
    }
    return Number(key, bounds);
}

std::optional<int32_t> JsonFields::Integer(std::string_view key, Bounds bounds) {
    const json* value = TypedField(key, IsNumber, "a whole number");
    if (!value) return std::nullopt;
    // As in JSON Schema, 3.0 counts as a whole number and 3.5 does not.
    const double number = value->get<double>();
    // DescribeType words the rejected value, so 3.5 ends in "got the number 3.5".
    if (!Check(std::trunc(number) == number, key, "expected a whole number, got " + DescribeType(*value))) {
        return std::nullopt;
    }
    // A double holds every int32_t exactly, so this comparison is precise: 2147483647 passes and
    // 2147483648 does not. It must come before the cast at the end, which is undefined for values
    // out of range.
    const bool fits = number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
    if (!Check(fits, key, "is too large for a whole number, got " + value->dump())) return std::nullopt;
    if (!InBounds(key, number, bounds)) return std::nullopt;
    return static_cast<int32_t>(number);
}

std::optional<bool> JsonFields::Bool(std::string_view key) {
    const json* value = TypedField(key, IsBool, "true or false");
    if (!value) return std::nullopt;
    return value->get<bool>();
}

std::optional<engine::Color> JsonFields::Color(std::string_view key) {
    std::optional<std::string> text = String(key);
    if (!text) return std::nullopt;
    engine::Color color;
    // TryParseHex writes into color, which is returned only if the parse succeeded.
    if (!Check(engine::Color::TryParseHex(*text, color), key,
               "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + *text + "\"")) {
        return std::nullopt;
    }
    return color;
}

std::optional<std::vector<engine::Color>> JsonFields::ColorList(std::string_view key) {
    const json* list = TypedField(key, IsArray, "a list of colours");
    if (!list) return std::nullopt;
    if (!Check(!list->empty(), key, "must hold at least one colour")) return std::nullopt;
    std::vector<engine::Color> colors;
    // A bad item clears ok but the loop goes on, so each bad colour gets its own line, such as
    // "LevelColors[2]". One bad item still makes the whole list fail.
    bool ok = true;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& item = (*list)[i];
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        engine::Color color;
        if (item.is_string() && engine::Color::TryParseHex(item.get<std::string>(), color)) {
            colors.push_back(color);
            continue;
        }
        ok = false;
        Problem(where, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " +
                           (item.is_string() ? "\"" + item.get<std::string>() + "\""
                                             : DescribeType(item)));
    }
    if (!ok) return std::nullopt;
    return colors;
}

std::optional<JsonFields> JsonFields::Object(std::string_view key) {
    const json* value = TypedField(key, IsObject, "an object");
    if (!value) return std::nullopt;
    // The child shares the problem list but starts with no keys read, so it needs its own
    // RejectUnknown call; this object's call does not look inside it.
    return JsonFields(*value, file_, PathOf(key), *problems_);
}

std::optional<std::vector<JsonFields>> JsonFields::ObjectList(std::string_view key) {
    const json* list = TypedField(key, IsArray, "a list");
    if (!list) return std::nullopt;
    std::vector<JsonFields> items;
    bool ok = true;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& item = (*list)[i];
        // This is the name relative to this object. Problem adds the path itself, but the child
        // reader below needs it in full, hence PathOf there. Inside "boss", item 3 of "waves" has
        // where "waves[3]" and full path "boss.waves[3]".
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            ok = false;
            Problem(where, "expected an object, got " + DescribeType(item));
            continue;
        }
        items.emplace_back(item, file_, PathOf(where), *problems_);
    }
    // An empty list passes with no items; one element that is not an object makes the whole list
    // fail, after all elements have been looked at.
    if (!ok) return std::nullopt;
    return items;
}

std::optional<std::vector<float>> JsonFields::NumberList(std::string_view key, size_t count) {
    const std::string expected = "a list of " + std::to_string(count) + " numbers";
    const json* list = TypedField(key, IsArray, expected);
    if (!list) return std::nullopt;
    // Length and element types share one message, which shows the whole list, so a wrong count and
    // a wrong type are reported as a single problem.
    bool ok = list->size() == count;
    for (const json& item : *list) ok = ok && item.is_number();
    if (!Check(ok, key, "expected " + expected + ", got " + list->dump())) return std::nullopt;
    std::vector<float> numbers;
    for (const json& item : *list) {
        // No range applies, but the float size check still does. The key carries no index, and the
        // first number that is too large ends the read.
        std::optional<float> number = CheckedNumber(key, item, Bounds::Any());
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

void JsonFields::RejectIfPresent(std::string_view key, std::string_view why) {
    if (!Has(key)) return;
    // Marking the key as read keeps RejectUnknown from reporting the same field a second time
    // without the reason.
    Ignore(key);
    Problem(key, "unknown field: " + std::string(why));
}

// Walks the fields the object really has, so keys that were asked for but are absent do no harm.
// Only this level is checked.
void JsonFields::RejectUnknown() const {
    for (const auto& [key, value] : object_->items()) {
        if (!read_.contains(key)) Problem(key, "unknown field");
    }
}
