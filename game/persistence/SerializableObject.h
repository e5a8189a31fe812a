#pragma once
// The one-field record a saved value is wrapped in before it is stored: its JSON text is
// {"myObject": value}, laid out like the save file. The store keeps that text together with
// the wrapper's type tag, and reads the value back through the tag.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

template <class T>
struct SerializableObject {
    T myObject{};

    // The wrapper's name in C++ notation, as the save file's "dataType" holds it.
    static std::string TypeTag();
    // The pretty-printed record, from indentation level 0, without a final line feed.
    std::string ToText() const;
    // The record read back; nullopt unless the text is a JSON object whose "myObject" holds
    // a value of type T.
    static std::optional<SerializableObject> FromText(const std::string& text);
};

template <>
std::string SerializableObject<std::int32_t>::TypeTag();
template <>
std::string SerializableObject<bool>::TypeTag();
template <>
std::string SerializableObject<std::vector<bool>>::TypeTag();

extern template struct SerializableObject<std::int32_t>;
extern template struct SerializableObject<bool>;
extern template struct SerializableObject<std::vector<bool>>;
