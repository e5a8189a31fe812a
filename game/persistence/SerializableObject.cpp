/*
 * Converts a wrapped number, flag or list of flags to its JSON record and back. On the way out,
 * ToText picks a ToJson overload by T and hands the record to JsonPrinter. On the way in, FromText
 * parses the text, finds the field and lets the Read overload for T decide whether the value fits.
 */
#include "game/persistence/SerializableObject.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "game/persistence/JsonPrinter.h"

namespace {

using Json = nlohmann::ordered_json;

// Refuses what does not fit instead of wrapping it: 2147483648 gives false, and so does 3.0, which
// the parser holds as a float. The parser keeps non-negative integers as unsigned, so each
// signedness gets its own range check.
bool Read(const Json& json, std::int32_t& out) {
    if (!json.is_number_integer()) return false;  // unsigned counts as integer too
    if (json.is_number_unsigned()) {
        const auto v = json.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    const auto v = json.get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

bool Read(const Json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

// One element that is not a boolean fails the whole list and leaves out partly filled, so callers
// must drop it on false. An empty array is a valid empty list.
bool Read(const Json& json, std::vector<bool>& out) {
    if (!json.is_array()) return false;
    out.clear();
    for (const Json& element : json) {
        bool value = false;
        if (!Read(element, value)) return false;
        out.push_back(value);
    }
    return true;
}

Json ToJson(const std::vector<bool>& values) {
    Json array = Json::array();
    for (const bool v : values) array.push_back(v);
    return array;
}
template <class T>
Json ToJson(const T& value) {
    return Json(value);
}

}  // namespace

template <>
std::string SerializableObject<std::int32_t>::TypeTag() {
    return "SerializableObject<std::int32_t>";
}
template <>
std::string SerializableObject<bool>::TypeTag() {
    return "SerializableObject<bool>";
}
template <>
std::string SerializableObject<std::vector<bool>>::TypeTag() {
    return "SerializableObject<std::vector<bool>>";
}

template <class T>
std::string SerializableObject<T>::ToText() const {
    Json record = Json::object();
    record["myObject"] = ToJson(myObject);
    return JsonPrinter::Print(record);
}

template <class T>
std::optional<SerializableObject<T>> SerializableObject<T>::FromText(const std::string& text) {
    // With exceptions off, malformed text yields a discarded value, which the object check below
    // turns into nullopt.
    const Json record = Json::parse(text, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    const auto member = record.find("myObject");
    if (member == record.end()) return std::nullopt;
    SerializableObject<T> wrapper;
    if (!Read(*member, wrapper.myObject)) return std::nullopt;
    return wrapper;
}

// The header declares these instantiations extern, so they must exist here. Another T also needs
// its own TypeTag and a Read overload.
template struct SerializableObject<std::int32_t>;
template struct SerializableObject<bool>;
template struct SerializableObject<std::vector<bool>>;
