/*
 * Reads typed fields of one JSON object, testing presence, then type, then range before the
 * caller's variable is written. Every failure ends in FailAt, which fills the shared error text
 * and returns false, so reads can be chained with && and stop at the first problem. Check is the
 * one method that tests that the value is an object at all.
 */
#include "engine/render/JsonFieldReader.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

// The object and the error text are held by reference and must outlive the reader; only the path
// is its own.
JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string path, std::string& error)
    : object_(object), path_(std::move(path)), error_(error) {}

bool JsonFieldReader::Check(std::initializer_list<const char*> allowedKeys) {
    if (!object_.is_object()) return FailAt(path_.empty() ? "(top)" : path_, "must be an object");
    for (const auto& [key, value] : object_.items()) {
        const bool known = std::any_of(allowedKeys.begin(), allowedKeys.end(),
                                       [&](const char* allowed) { return key == allowed; });
        if (!known) return Fail(key.c_str(), "unknown field");
    }
    return true;
}

bool JsonFieldReader::Has(const char* key) const {
    return object_.contains(key);
}

// The library's at() throws for an absent key, so the readers below test Has first.
const nlohmann::json& JsonFieldReader::At(const char* key) const {
    return object_.at(key);
}

bool JsonFieldReader::Number(const char* key, float& out, bool required, float minimum) {
    if (!Has(key)) return required ? Fail(key, "missing") : true;
    const auto& value = At(key);
    if (!value.is_number()) return Fail(key, "must be a number");
    const float number = value.get<float>();
    // The bound is tested after narrowing to float, and out is written only once it passes, so a
    // failed read keeps the caller's value.
    if (number < minimum) return Fail(key, fmt::format("must be at least {}", minimum));
    out = number;
    return true;
}

bool JsonFieldReader::Bool(const char* key, bool& out, bool required) {
    if (!Has(key)) return required ? Fail(key, "missing") : true;
    if (!At(key).is_boolean()) return Fail(key, "must be true or false");
    out = At(key).get<bool>();
    return true;
}

bool JsonFieldReader::String(const char* key, std::string& out, bool required) {
    if (!Has(key)) return required ? Fail(key, "missing") : true;
    if (!At(key).is_string()) return Fail(key, "must be a string");
    out = At(key).get<std::string>();
    return true;
}

bool JsonFieldReader::Array(const char* key, const nlohmann::json*& out, bool required) {
    // Unlike the other readers this one resets out first, so a missing optional array gives null
    // and not a stale pointer.
    out = nullptr;
    if (!Has(key)) return required ? Fail(key, "missing") : true;
    if (!At(key).is_array()) return Fail(key, "must be an array");
    out = &At(key);
    return true;
}

std::string JsonFieldReader::PathOf(const char* key) const {
    // Path "tracks[2]" and key "time" give "tracks[2].time"; at the top level the key stands
    // alone.
    return path_.empty() ? std::string(key) : path_ + "." + key;
}

std::string JsonFieldReader::PathOf(const char* key, size_t index) const {
    return PathOf(key) + "[" + std::to_string(index) + "]";
}

bool JsonFieldReader::Fail(const char* key, const std::string& message) const {
    return FailAt(PathOf(key), message);
}

bool JsonFieldReader::FailAt(const std::string& fullPath, const std::string& message) const {
    // Overwrites any earlier text, so a caller that reads on after a failure loses the first
    // problem.
    error_ = fullPath + ": " + message;
    return false;
}

}  // namespace engine
