/*
 * Reads typed, range-checked fields out of a JSON object and keeps the first problem as a message
 * with the field's path. The typed readers go through Field, which notes each key it finds; Finish
 * then reports a key that nobody read. It must therefore come after all reads, optional fields
 * included. A missing field is no error and leaves the caller's value as it was, so defaults are
 * set beforehand.
 */
#include "engine/audio/JsonFields.h"

#include <cmath>

namespace engine {

namespace {

std::string Range(float min, float max) {
    auto text = [](float v) {
        std::string s = std::to_string(v);
        // std::to_string writes six decimals, so only zeros after the point are cut: 0.500000
        // becomes 0.5, and 100.000000 becomes "100." and then 100.
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    return "must be between " + text(min) + " and " + text(max);
}

}  // namespace

JsonFields::JsonFields(const nlohmann::json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) error_ = (path_.empty() ? std::string("(top)") : path_) + ": must be a JSON object";
}

// Key "b" under path "a" reads "a.b"; at the top level the key stands alone.
std::string JsonFields::PathOf(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

bool JsonFields::Has(const char* key) const { return object_.is_object() && object_.contains(key); }

void JsonFields::Fail(const std::string& key, const std::string& problem) {
    // Later problems are dropped, so the message names the first one met.
    if (error_.empty()) error_ = PathOf(key) + ": " + problem;
}

const nlohmann::json* JsonFields::Field(const char* key, bool (nlohmann::json::*isType)() const noexcept,
                                        const char* typeName) {
    if (!ok() || !Has(key)) return nullptr;
    // Noted before the type check, because a key of the wrong type is still a known one.
    read_.insert(key);
    const nlohmann::json& value = object_.at(key);
    if (!(value.*isType)()) {
        Fail(key, std::string("must be ") + typeName);
        return nullptr;
    }
    return &value;
}

void JsonFields::Number(const char* key, float& out, float min, float max) {
    // is_number accepts whole numbers too, so 2 is as good as 2.0 here.
    const nlohmann::json* value = Field(key, &nlohmann::json::is_number, "a number");
    if (!value) return;
    const float v = value->get<float>();
    if (!std::isfinite(v) || v < min || v > max) return Fail(key, Range(min, max));
    out = v;
}

void JsonFields::Integer(const char* key, int& out, int min, int max) {
    const nlohmann::json* value = Field(key, &nlohmann::json::is_number_integer, "a whole number");
    if (!value) return;
    // Read in a wider type than int, so that 3000000000 fails the range check instead of wrapping
    // into it.
    const auto v = value->get<long long>();
    if (v < min || v > max) return Fail(key, Range(static_cast<float>(min), static_cast<float>(max)));
    out = static_cast<int>(v);
}

void JsonFields::Text(const char* key, std::string& out) {
    if (const nlohmann::json* value = Field(key, &nlohmann::json::is_string, "a text")) out = value->get<std::string>();
}

void JsonFields::Flag(const char* key, bool& out) {
    if (const nlohmann::json* value = Field(key, &nlohmann::json::is_boolean, "true or false")) out = value->get<bool>();
}

// Hands out the raw value without a type check, so the caller has to check what it gets. Null
// means that the key is absent or an earlier problem stands.
const nlohmann::json* JsonFields::Child(const char* key) {
    if (!ok() || !Has(key)) return nullptr;
    read_.insert(key);
    return &object_.at(key);
}

JsonFields JsonFields::Failed(const std::string& message) {
    static const nlohmann::json empty = nlohmann::json::object();
    // The empty object passes the constructor's check, which leaves the error free for the given
    // message.
    JsonFields fields(empty, "");
    fields.error_ = message;
    return fields;
}

bool JsonFields::Parse(const std::string& text, nlohmann::json& out, std::string& error) {
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // e.what() reads "[json.exception.parse_error.101] parse error at line 3, column 5: ...".
        std::string what = e.what();
        const size_t at = what.find("] ");
        error = "not valid JSON (" + (at == std::string::npos ? what : what.substr(at + 2)) + ")";
        return false;
    }
}

bool JsonFields::Finish() {
    if (!ok()) return false;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (!read_.count(it.key())) {
            Fail(it.key(), "unknown field");
            // Only the first problem is kept, so looking further would add nothing.
            break;
        }
    }
    return ok();
}

}  // namespace engine
