#pragma once
// JsonFields: reads the fields of one JSON object for the sound and music loaders, with
// checks. The first problem is kept as "path.field: problem"; later reads do nothing, so a
// loader can read every field and test ok() once. Finish() reports fields nobody read, so a
// misspelt field name is an error rather than silently ignored.
#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace engine {

class JsonFields {
public:
    // path names the object in messages ("layers[2]"); empty for the top level.
    JsonFields(const nlohmann::json& object, std::string path);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    bool Has(const char* key) const;

    // Optional fields: out keeps its value when the field is absent.
    void Number(const char* key, float& out, float min, float max);
    void Integer(const char* key, int& out, int min, int max);
    void Text(const char* key, std::string& out);
    void Flag(const char* key, bool& out);
    // The child value, or nullptr when absent (it counts as read).
    const nlohmann::json* Child(const char* key);
    // The path of a child, for its own messages: "layers[2].envelope".
    std::string PathOf(const std::string& key) const;

    // Records a problem found by the caller for a field.
    void Fail(const std::string& key, const std::string& problem);
    // Takes over the first problem of a child object's reader (its message has the full path).
    void Absorb(const JsonFields& child) {
        if (error_.empty()) error_ = child.error_;
    }
    // A reader that holds only this problem (to pass a message on through Absorb).
    static JsonFields Failed(const std::string& message);
    // Parses JSON text; on failure false and error says where the text is broken.
    static bool Parse(const std::string& text, nlohmann::json& out, std::string& error);
    // Fails on the first field that was never read; returns ok().
    bool Finish();

private:
    const nlohmann::json* Field(const char* key, bool (nlohmann::json::*isType)() const noexcept,
                                const char* typeName);

    const nlohmann::json& object_;
    std::string path_;
    std::string error_;
    std::set<std::string> read_;
};

}  // namespace engine
