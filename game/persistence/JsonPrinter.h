#pragma once
// Writes JSON in the save file's layout: tabs for indentation, line feeds only, "{ }" and
// "[ ]" for empty containers, and every character outside printable ASCII as an upper-case
// \u escape, so the file is plain ASCII. The printed text has no final line feed.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class JsonPrinter {
public:
    JsonPrinter() = delete;

    // The value laid out starting at indentation level 0.
    static std::string Print(const nlohmann::ordered_json& value);
    // The quoted, escaped form of a UTF-8 text (a name or a string value).
    static std::string Quote(std::string_view utf8);

private:
    static void Write(const nlohmann::ordered_json& value, int level, std::string& out);
    static void WriteObject(const nlohmann::ordered_json& object, int level, std::string& out);
    static void WriteArray(const nlohmann::ordered_json& array, int level, std::string& out);
    static void WriteNumber(const nlohmann::ordered_json& number, std::string& out);
};
