#pragma once
// JsonFields: typed reads of the fields of one JSON object of authored content (sounds, music,
// animations, particles, data files). A read that finds a problem reports "path.field: problem"
// to the JsonProblems the reader was given and answers nothing. With a keep-first list the
// reads stop at the first problem, so a loader can read every field and test once; with a
// keep-all list the author sees everything that is wrong at once. After the reads,
// RejectUnknown (or AllowOnly up front) reports fields nobody asked for, usually a typo.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonProblems.h"

namespace engine {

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
        // (min, max]: a size or a speed that must be positive and stay within what the
        // engine can simulate.
        static Bounds AboveUpTo(double min, double max) { return {min, max, true}; }
    };

    // How problems are put. Each kind of file keeps the words its authors already know.
    struct Wording {
        const char* missing = "missing";
        const char* text = "a string";
        const char* object = "an object";
        const char* list = "an array";
        // Detailed wording, for the long data files that authors fix from a list: "expected a
        // number, got text", the value after a range problem, 3.0 read as a whole number and
        // a float overflow named. Plain wording: "must be a number".
        bool detailed = false;
    };

    enum class Need { Optional, Required };

    // path is the object's place in its file ("" at the top, "layers[2]"); source, when
    // given, starts every line (the file, when one list collects many files).
    JsonFields(const nlohmann::json& object, std::string path, JsonProblems& problems, Wording wording,
               std::string source = {});
    // With the engine's plain wording.
    JsonFields(const nlohmann::json& object, std::string path, JsonProblems& problems);
    // The reader of an object nested in this one, at its full path, reporting to the same list.
    JsonFields Nested(const nlohmann::json& object, std::string path) const;

    // No problem reported yet (to this reader's list).
    bool ok() const { return problems_->empty(); }
    const JsonProblems& problems() const { return *problems_; }
    const std::string& source() const { return source_; }
    // "bullet.moveSpeed" for key "moveSpeed" of the object at "bullet"; "keys[3]" with an index.
    std::string PathOf(std::string_view key) const;
    std::string PathOf(std::string_view key, size_t index) const;
    bool Has(std::string_view key) const;

    // Report a problem of a field, or of the value at a full path; both return false.
    bool Problem(std::string_view key, std::string_view problem) const;
    bool ProblemAt(const std::string& fullPath, std::string_view problem) const;
    // Passes on a whole "path: problem" line that another loader found; returns false.
    bool ProblemLine(std::string line) const;
    // Problem(key, problem) unless ok; returns ok.
    bool Check(bool ok, std::string_view key, std::string_view problem) const;

    // The raw value (counts as read), or nullptr when absent (or the reads have stopped).
    const nlohmann::json* Child(std::string_view key);
    // As Child, but a missing field is a problem.
    const nlohmann::json* Required(std::string_view key);

    // Required fields, answering nothing on a problem. Text is non-empty unless allowEmpty.
    std::optional<std::string> String(std::string_view key, bool allowEmpty = false);
    std::optional<float> Number(std::string_view key, Bounds bounds = Bounds::Any());
    std::optional<int32_t> Integer(std::string_view key, Bounds bounds = Bounds::Any());
    std::optional<bool> Bool(std::string_view key);
    // A nested object, read with its own JsonFields.
    std::optional<JsonFields> Object(std::string_view key);
    // A list whose elements are all objects (possibly none); each element's path is key[i].
    std::optional<std::vector<JsonFields>> ObjectList(std::string_view key);
    // Fields that may be missing (then fallback); when present they must be right.
    std::string OptionalString(std::string_view key, const std::string& fallback);
    std::optional<float> OptionalNumber(std::string_view key, float fallback, Bounds bounds = Bounds::Any());

    // Fields read into out, which keeps its value when an optional field is missing. False
    // on a problem (and for a missing required field).
    bool Read(std::string_view key, float& out, Bounds bounds = Bounds::Any(), Need need = Need::Optional);
    bool Read(std::string_view key, int& out, Bounds bounds, Need need = Need::Optional);
    bool Read(std::string_view key, bool& out, Need need = Need::Optional);
    bool Read(std::string_view key, std::string& out, Need need = Need::Optional);
    // The list at key; out is nullptr when an optional list is missing.
    bool List(std::string_view key, const nlohmann::json*& out, Need need = Need::Optional);

    // Counts key as read without reading it (a field whose problem was reported already).
    void Ignore(std::string_view key) { read_.emplace(key); }
    // Reports key as a field that this kind of object does not have, if it is present.
    void RejectIfPresent(std::string_view key, std::string_view why);
    // Reports every field that no read asked for.
    void RejectUnknown() const;
    // Reports every field not named here; false if there was one (or this is no object).
    bool AllowOnly(std::initializer_list<const char*> keys) const;

    // Parses JSON text; on failure false and error says where the text is broken.
    static bool Parse(const std::string& text, nlohmann::json& out, std::string& error);
    // The parser's message without its "[json.exception...] " tag.
    static std::string ParserMessage(const std::string& what);
    static std::string FormatNumber(double value);
    static std::string DescribeType(const nlohmann::json& value);

protected:
    // The value at key when it passes isType, else nothing (missing is a problem when required).
    const nlohmann::json* Typed(std::string_view key, Need need,
                                bool (nlohmann::json::*isType)() const noexcept, std::string_view expected);
    // "must be a number" or "expected a number, got text".
    std::string TypeProblem(std::string_view expected, const nlohmann::json& value) const;
    std::optional<float> CheckedNumber(std::string_view key, const nlohmann::json& value,
                                       Bounds bounds) const;

private:
    std::optional<std::string> StringAt(std::string_view key, Need need, bool allowEmpty);
    std::optional<float> NumberAt(std::string_view key, Need need, Bounds bounds);
    std::optional<int32_t> IntegerAt(std::string_view key, Need need, Bounds bounds);
    bool InBounds(std::string_view key, double value, Bounds bounds) const;
    bool FitsWhole(std::string_view key, const nlohmann::json& value, double number) const;
    // Stores a read value; true unless the read found a problem.
    template <class T>
    bool Store(std::optional<T> value, T& out, std::string_view key, Need need) const;

    const nlohmann::json* object_;
    std::string path_;
    JsonProblems* problems_;
    Wording wording_;
    std::string source_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace engine
