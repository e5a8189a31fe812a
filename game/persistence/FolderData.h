#pragma once
// One key/value pair of the folder preferences (TarquenPrefs).
#include <string>

class FolderData {
public:
    FolderData(std::string key, std::string value);

    const std::string& GetKey() const { return key; }
    const std::string& GetValue() const { return value; }
    void SetValue(std::string newValue) { value = std::move(newValue); }

    // "Key : <key>", a line feed, "Value : <value>".
    std::string ToString() const;

    bool operator==(const FolderData&) const = default;

private:
    // Serialised, in this order.
    std::string key;
    std::string value;
};
