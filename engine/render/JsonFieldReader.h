#pragma once
// JsonFieldReader: reads the fields of one JSON object of authored content and, on the first
// problem, writes "path.field: problem" into the caller's error text.
#include <initializer_list>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonFieldReader {
public:
    // path is where the object sits in its file ("tracks[2]"), empty for the top level.
    JsonFieldReader(const nlohmann::json& object, std::string path, std::string& error);

    // False (with the error set) unless the value is an object with only these keys.
    bool Check(std::initializer_list<const char*> allowedKeys);

    bool Has(const char* key) const;
    const nlohmann::json& At(const char* key) const;
    // Each reader leaves out alone when an optional key is missing.
    bool Number(const char* key, float& out, bool required, float minimum = -1e30f);
    bool Bool(const char* key, bool& out, bool required);
    bool String(const char* key, std::string& out, bool required);
    // The array at key (required); out points into the object.
    bool Array(const char* key, const nlohmann::json*& out, bool required);

    // "path.key" or "path.key[index]".
    std::string PathOf(const char* key) const;
    std::string PathOf(const char* key, size_t index) const;
    // Records "path.key: message" and returns false.
    bool Fail(const char* key, const std::string& message) const;
    bool FailAt(const std::string& fullPath, const std::string& message) const;

private:
    const nlohmann::json& object_;
    std::string path_;
    std::string& error_;
};

}  // namespace engine
