#pragma once
// The save file's text as it must stand on disk, written out by hand, for tests that check
// the file byte for byte: FileText(EntryText(...) + EntryText(..., true)).
#include <string>

namespace save_file_layout {

inline const std::string kIntTag = "SerializableObject<std::int32_t>";
inline const std::string kBoolTag = "SerializableObject<bool>";
inline const std::string kBoolListTag = "SerializableObject<std::vector<bool>>";

// An entry as the file lays it out at the depth of the store's entries; quotedValue is the
// "value" string exactly as the file holds it, quotes and escapes included.
inline std::string EntryText(const std::string& key, const std::string& tag, const std::string& quotedValue,
                             bool last) {
    return "\t\t\"" + key + "\": {\n" +                //
           "\t\t\t\"dataType\": \"" + tag + "\",\n" +  //
           "\t\t\t\"value\": " + quotedValue + "\n" +  //
           "\t\t}" + (last ? "\n" : ",\n");
}

inline std::string FileText(const std::string& entries) {
    return "{\n\t\"data\": {\n" + entries + "\t}\n}\n";
}

}  // namespace save_file_layout
