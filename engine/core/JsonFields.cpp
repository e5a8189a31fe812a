/*
 * Reads typed fields from one JSON object and turns mismatches into lines of a shared JsonProblems
 * list. The typed reads go through Typed, which fetches with Child or Required, tests the JSON
 * type and hands back a pointer or nullptr; numbers then pass range and size checks. Fetched keys
 * are noted in read_, which is why RejectUnknown belongs after the reads. Nested readers share the
 * problem list and the wording but start with an empty read_ of their own. A reader keeps pointers
 * to the JSON and to the list, so both must outlive it.
 */
#include "engine/core/JsonFields.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

using nlohmann::json;

namespace {

// Limits are written as whole numbers when they are whole: a seed may go up to 1073741824.
std::string FormatLimit(double value) {
    // The 1e15 limit keeps the cast well within long long. Without this branch, six significant
    // digits would turn 1073741824 into 1.07374e+09.
    if (std::trunc(value) == value && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    return JsonFields::FormatNumber(value);
}

}  // namespace

JsonFields::JsonFields(const json& object, std::string path, JsonProblems& problems, Wording wording,
                       std::string source)
    : object_(&object),
      path_(std::move(path)),
      problems_(&problems),
      wording_(wording),
      source_(std::move(source)) {
    // The reader stays usable after this problem: Has answers false for any key, so optional reads
    // keep their defaults, while required ones also report a missing field unless the list has
    // stopped.
    if (!object_->is_object())
        ProblemAt(path_.empty() ? "(top)" : path_, TypeProblem(wording_.object, object));
}

JsonFields::JsonFields(const json& object, std::string path, JsonProblems& problems)
    : JsonFields(object, std::move(path), problems, Wording{}) {}

JsonFields JsonFields::Nested(const json& object, std::string path) const {
    return JsonFields(object, std::move(path), *problems_, wording_, source_);
}

std::string JsonFields::PathOf(std::string_view key) const {
    if (path_.empty()) return std::string(key);
    return path_ + "." + std::string(key);
}

std::string JsonFields::PathOf(std::string_view key, size_t index) const {
    return PathOf(key) + "[" + std::to_string(index) + "]";
}

bool JsonFields::Has(std::string_view key) const { return object_->is_object() && object_->contains(key); }

bool JsonFields::Problem(std::string_view key, std::string_view problem) const {
    return ProblemAt(PathOf(key), problem);
}

// The constant false lets a caller report and fail in one expression, as InBounds does with return
// Problem(...).
bool JsonFields::ProblemAt(const std::string& fullPath, std::string_view problem) const {
    problems_->Add(source_, fullPath, problem);
    return false;
}

bool JsonFields::ProblemLine(std::string line) const {
    problems_->AddLine(std::move(line));
    return false;
}

// The problem text is built before the call, so FitsWhole pays for value.dump() even when the
// number fits.
bool JsonFields::Check(bool ok, std::string_view key, std::string_view problem) const {
    if (!ok) Problem(key, problem);
    return ok;
}

std::string JsonFields::FormatNumber(double value) {
    // Six significant digits: authored numbers read back as written, and float products
    // such as 40 × 0.02 show as 0.8 rather than 0.79999995.
    char text[32];
    // The longest output, such as -1.79769e+308, takes 13 characters, so the buffer has room to
    // spare.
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
        case json::value_t::number_float: return "the number " + FormatNumber(value.get<double>());
        case json::value_t::number_integer:
        // Whole numbers are shown digit for digit, where FormatNumber would turn 12345678 into
        // 1.23457e+07.
        case json::value_t::number_unsigned: return "the number " + value.dump();
        default: return "something else";
    }
}

std::string JsonFields::ParserMessage(const std::string& what) {
    // what() reads "[json.exception.parse_error.101] parse error at line 3, column 5: ...".
    const size_t end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

bool JsonFields::Parse(const std::string& text, json& out, std::string& error) {
    try {
        // A parse error is thrown before the assignment, so out keeps its old value on failure.
        out = json::parse(text);
        return true;
    } catch (const json::parse_error& e) {
        error = "not valid JSON (" + ParserMessage(e.what()) + ")";
        return false;
    }
}

std::string JsonFields::TypeProblem(std::string_view expected, const json& value) const {
    if (wording_.detailed) return "expected " + std::string(expected) + ", got " + DescribeType(value);
    return "must be " + std::string(expected);
}

// Once the list has stopped, every field looks absent here, which is how one problem ends all
// later reads. The pointer returned leads into the JSON itself and holds only while that object is
// alive and unchanged.
const json* JsonFields::Child(std::string_view key) {
    if (problems_->stopped() || !Has(key)) return nullptr;
    read_.emplace(key);
    return &*object_->find(key);
}

const json* JsonFields::Required(std::string_view key) {
    const json* value = Child(key);
    // Child answers nullptr both for an absent field and for a stopped list; only the first is a
    // missing field.
    if (!value && !problems_->stopped()) {
        read_.emplace(key);
        Problem(key, wording_.missing);
    }
    return value;
}

// An absent optional field and a value of the wrong type both give nullptr, but only the second
// adds a problem. Store and List tell the two apart afterwards by asking Has.
const json* JsonFields::Typed(std::string_view key, Need need, bool (json::*isType)() const noexcept,
                              std::string_view expected) {
    const json* value = need == Need::Required ? Required(key) : Child(key);
    if (!value) return nullptr;
    if (!((*value).*isType)()) {
        Problem(key, TypeProblem(expected, *value));
        return nullptr;
    }
    return value;
}

bool JsonFields::InBounds(std::string_view key, double value, Bounds bounds) const {
    const std::string got = wording_.detailed ? ", got " + FormatNumber(value) : "";
    // Tested first so that the message names both limits correctly. For (0, 10], the values 0 and
    // 12 both give "must be greater than 0 and at most 10"; the next test would let 0 through and
    // describe 12 as outside "between 0 and 10", as if 0 were allowed.
    if (bounds.min && bounds.max && bounds.minExclusive && (value <= *bounds.min || value > *bounds.max)) {
        return Problem(key, "must be greater than " + FormatLimit(*bounds.min) + " and at most " +
                                FormatLimit(*bounds.max) + got);
    }
    if (bounds.min && bounds.max && (value < *bounds.min || value > *bounds.max)) {
        return Problem(
            key, "must be between " + FormatLimit(*bounds.min) + " and " + FormatLimit(*bounds.max) + got);
    }
    if (bounds.min && bounds.minExclusive && value <= *bounds.min) {
        return Problem(key, "must be greater than " + FormatLimit(*bounds.min) + got);
    }
    if (bounds.min && value < *bounds.min)
        return Problem(key, "must be at least " + FormatLimit(*bounds.min) + got);
    if (bounds.max && value > *bounds.max)
        return Problem(key, "must be at most " + FormatLimit(*bounds.max) + got);
    return true;
}

std::optional<float> JsonFields::CheckedNumber(std::string_view key, const json& value, Bounds bounds) const {
    // Detailed wording names a number too large for a float; plain wording lets it become
    // infinite, which the limits then catch.
    const double number = wording_.detailed ? value.get<double>() : value.get<float>();
    // 1e39, for example, is above the largest float, about 3.4e38. Returning here keeps the value
    // from getting a second problem about its range.
    if (wording_.detailed && !Check(std::fabs(number) <= std::numeric_limits<float>::max(), key,
                                    "is too large, got " + FormatNumber(number))) {
        return std::nullopt;
    }
    if (!InBounds(key, number, bounds)) return std::nullopt;
    return static_cast<float>(number);
}

// A double holds both int32_t limits exactly, so the comparison is exact at the edges. 3000000000
// is above 2147483647 and is quoted in full, where FormatNumber would show 3e+09.
bool JsonFields::FitsWhole(std::string_view key, const json& value, double number) const {
    const bool fits =
        number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
    return Check(fits, key, "is too large for a whole number, got " + value.dump());
}

std::optional<std::string> JsonFields::StringAt(std::string_view key, Need need, bool allowEmpty) {
    const json* value = Typed(key, need, &json::is_string, wording_.text);
    if (!value) return std::nullopt;
    std::string text = value->get<std::string>();
    if (!allowEmpty && !Check(!text.empty(), key, "must not be empty")) return std::nullopt;
    return text;
}

std::optional<float> JsonFields::NumberAt(std::string_view key, Need need, Bounds bounds) {
    const json* value = Typed(key, need, &json::is_number, "a number");
    if (!value) return std::nullopt;
    return CheckedNumber(key, *value, bounds);
}

std::optional<int32_t> JsonFields::IntegerAt(std::string_view key, Need need, Bounds bounds) {
    // Detailed wording, as JSON Schema, counts 3.0 as a whole number; plain wording does not.
    const json* value =
        Typed(key, need, wording_.detailed ? &json::is_number : &json::is_number_integer, "a whole number");
    if (!value) return std::nullopt;
    const double number = value->get<double>();
    // Only detailed wording lets a fraction get this far: 3.0 passes, while 3.5 gives "expected a
    // whole number, got the number 3.5".
    if (!Check(std::trunc(number) == number, key, TypeProblem("a whole number", *value))) return std::nullopt;
    // Detailed wording names an oversized number before its range; plain wording states the
    // range first.
    if (wording_.detailed && !FitsWhole(key, *value, number)) return std::nullopt;
    // The short circuit reports one problem at most: in plain wording, 3000000000 with a maximum
    // of 100 gets only the range message. FitsWhole must still pass before the cast below, because
    // the bounds may be open or wider than int32_t.
    if (!InBounds(key, number, bounds) || !FitsWhole(key, *value, number)) return std::nullopt;
    return static_cast<int32_t>(number);
}

std::optional<std::string> JsonFields::String(std::string_view key, bool allowEmpty) {
    return StringAt(key, Need::Required, allowEmpty);
}

std::optional<float> JsonFields::Number(std::string_view key, Bounds bounds) {
    return NumberAt(key, Need::Required, bounds);
}

std::optional<int32_t> JsonFields::Integer(std::string_view key, Bounds bounds) {
    return IntegerAt(key, Need::Required, bounds);
}

std::optional<bool> JsonFields::Bool(std::string_view key) {
    const json* value = Typed(key, Need::Required, &json::is_boolean, "true or false");
    if (!value) return std::nullopt;
    return value->get<bool>();
}

std::optional<JsonFields> JsonFields::Object(std::string_view key) {
    const json* value = Typed(key, Need::Required, &json::is_object, wording_.object);
    if (!value) return std::nullopt;
    return Nested(*value, PathOf(key));
}

std::optional<std::vector<JsonFields>> JsonFields::ObjectList(std::string_view key) {
    const json* list = Typed(key, Need::Required, &json::is_array, wording_.list);
    if (!list) return std::nullopt;
    std::vector<JsonFields> items;
    bool ok = true;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& item = (*list)[i];
        if (!item.is_object()) {
            // Goes on after a bad element so that a keep-all list can name each of them. One bad
            // element still voids the whole answer, so the caller does not mistake a shortened
            // list for the authored one.
            ok = ProblemAt(PathOf(key, i), TypeProblem(wording_.object, item));
            continue;
        }
        items.push_back(Nested(item, PathOf(key, i)));
    }
    if (!ok) return std::nullopt;
    return items;
}

std::string JsonFields::OptionalString(std::string_view key, const std::string& fallback) {
    if (!Has(key)) {
        read_.emplace(key);
        return fallback;
    }
    // Empty text that is present is kept rather than replaced. A value of the wrong type is
    // reported and still answers fallback, so the result alone does not show the failure; the
    // problem list does.
    return String(key, true).value_or(fallback);
}

std::optional<float> JsonFields::OptionalNumber(std::string_view key, float fallback, Bounds bounds) {
    if (!Has(key)) {
        read_.emplace(key);
        // The fallback is not checked against the bounds. Since absence is settled here, an empty
        // answer from this method means a bad value or a stopped list.
        return fallback;
    }
    return Number(key, bounds);
}

template <class T>
bool JsonFields::Store(std::optional<T> value, T& out, std::string_view key, Need need) const {
    if (value) {
        out = std::move(*value);
        return true;
    }
    // Without a value, only an absent optional field counts as success, and out is left as it was.
    // A key that is present but gave no value was either wrong or not read because the list had
    // stopped, so the answer is false.
    return need == Need::Optional && !Has(key);
}

bool JsonFields::Read(std::string_view key, float& out, Bounds bounds, Need need) {
    return Store(NumberAt(key, need, bounds), out, key, need);
}

bool JsonFields::Read(std::string_view key, int& out, Bounds bounds, Need need) {
    return Store(IntegerAt(key, need, bounds), out, key, need);
}

bool JsonFields::Read(std::string_view key, bool& out, Need need) {
    const json* value = Typed(key, need, &json::is_boolean, "true or false");
    return Store(value ? std::optional<bool>(value->get<bool>()) : std::nullopt, out, key, need);
}

bool JsonFields::Read(std::string_view key, std::string& out, Need need) {
    // Accepts empty text, unlike String with its default argument.
    return Store(StringAt(key, need, true), out, key, need);
}

bool JsonFields::List(std::string_view key, const json*& out, Need need) {
    // Unlike Read, this overwrites out even on failure. nullptr with true means an absent optional
    // list and nullptr with false a failed read, so a caller has to test out before using it.
    out = Typed(key, need, &json::is_array, wording_.list);
    return out || (need == Need::Optional && !Has(key));
}

void JsonFields::RejectIfPresent(std::string_view key, std::string_view why) {
    if (!Has(key)) return;
    // Marked as read so that a later RejectUnknown does not report the same key again.
    Ignore(key);
    Problem(key, "unknown field: " + std::string(why));
}

// Looks at this object's own keys only, so each nested reader needs its own call. Asking Has does
// not count as a read: a key that was only tested that way is reported here.
void JsonFields::RejectUnknown() const {
    if (!object_->is_object()) return;
    for (const auto& [key, value] : object_->items()) {
        if (!read_.contains(key)) Problem(key, "unknown field");
    }
}

// Compares with the given names and ignores read_, so it can run before any field is read. The
// loop continues after an unknown key to report the others too.
bool JsonFields::AllowOnly(std::initializer_list<const char*> keys) const {
    if (!object_->is_object()) return false;
    bool ok = true;
    for (const auto& [key, value] : object_->items()) {
        bool known = false;
        for (const char* allowed : keys) known = known || key == allowed;
        if (!known) ok = Problem(key, "unknown field");
    }
    return ok;
}

}  // namespace engine
