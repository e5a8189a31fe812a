#pragma once
// JsonFields: typed reads of one JSON object of a content file. Every read that fails adds a
// "file: field: problem" line and answers nothing, so a loader reads every field and reports
// all that is wrong at once. Fields are required unless read with an Optional... call; after
// the reads, RejectUnknown reports every field that nobody asked for (usually a typo).
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "game/content/ContentProblems.h"

class JsonFields {
public:
    // Allowed range of a number: [min, max], or (min, max] with minExclusive.
    struct Bounds {
        std::optional<double> min;
        std::optional<double> max;
        bool minExclusive = false;

        static Bounds Any() { return {}; }
        static Bounds AtLeast(double min) { return {min, std::nullopt, false}; }
        static Bounds Above(double min) { return {min, std::nullopt, true}; }
        static Bounds Between(double min, double max) { return {min, max, false}; }
    };

    // path is the object's place in the file ("" at the top, "bullet", "waves[3]").
    JsonFields(const nlohmann::json& object, std::string file, std::string path,
               ContentProblems& problems);

    const std::string& file() const { return file_; }
    // Problems found in the whole content tree so far (to tell whether a read added one).
    size_t problemCount() const { return problems_->size(); }
    // "bullet.moveSpeed" for key "moveSpeed" of the object at "bullet".
    std::string PathOf(std::string_view key) const;
    bool Has(std::string_view key) const;
    void Problem(std::string_view key, std::string_view problem) const;
    // Problem(key, problem) unless ok; returns ok.
    bool Check(bool ok, std::string_view key, std::string_view problem) const;

    // Text; non-empty unless allowEmpty.
    std::optional<std::string> String(std::string_view key, bool allowEmpty = false);
    // Text that may be missing (then fallback); when present it must be text.
    std::string OptionalString(std::string_view key, const std::string& fallback);
    // A sprite name whose file Sprites/<name>.svg exists in the content store.
    std::optional<std::string> Sprite(std::string_view key);
    // A sound name whose definition Sounds/<name>.json exists and can be synthesised.
    std::optional<std::string> Sound(std::string_view key);
    std::optional<float> Number(std::string_view key, Bounds bounds = Bounds::Any());
    std::optional<float> OptionalNumber(std::string_view key, float fallback, Bounds bounds = Bounds::Any());
    std::optional<int32_t> Integer(std::string_view key, Bounds bounds = Bounds::Any());
    std::optional<bool> Bool(std::string_view key);
    // "#RRGGBB" or "#RRGGBBAA".
    std::optional<engine::Color> Color(std::string_view key);
    // A list of colours; at least one.
    std::optional<std::vector<engine::Color>> ColorList(std::string_view key);
    // A nested object, read with its own JsonFields.
    std::optional<JsonFields> Object(std::string_view key);
    // A list whose elements are all objects (possibly none); each element's path is key[i].
    std::optional<std::vector<JsonFields>> ObjectList(std::string_view key);
    // A list of exactly count numbers.
    std::optional<std::vector<float>> NumberList(std::string_view key, size_t count);

    // Counts key as read without reading it (a field whose problem was reported already).
    void Ignore(std::string_view key) { read_.emplace(key); }
    // Reports key as a field that this kind of asset does not have, if it is present.
    void RejectIfPresent(std::string_view key, std::string_view why);
    // Reports every field that no read asked for.
    void RejectUnknown() const;

    // Helpers shared by the field readers and the cross-file checks.
    static std::string FormatNumber(double value);
    static std::string DescribeType(const nlohmann::json& value);
    static bool SpriteExists(const std::string& spriteName);

private:
    const nlohmann::json* Field(std::string_view key);
    const nlohmann::json* TypedField(std::string_view key, bool ok(const nlohmann::json&),
                                     std::string_view expected);
    std::optional<float> CheckedNumber(std::string_view key, const nlohmann::json& value,
                                       Bounds bounds) const;
    bool InBounds(std::string_view key, double value, Bounds bounds) const;

    const nlohmann::json* object_;
    std::string file_;
    std::string path_;
    ContentProblems* problems_;
    std::set<std::string, std::less<>> read_;
};
