#pragma once
// PlayerPrefs: small typed settings that outlive the program (privacy consent, vibration
// switch). Kept in memory; Save() writes them as JSON to "prefs.json" in the persistent data
// folder, atomically. The app saves when it closes (and soon after a change while it runs).
//
// The file is read on first use, and again whenever the persistent data folder has changed
// since. A file that cannot be read or parsed is ignored with a log line naming it and the
// problem; the preferences then start empty. Values of other types and keys written twice
// are told the same way (the good values are kept). Bytes that were not fully read are never
// written over unseen: the first save copies the file aside (prefs.copy.json beside it,
// logged with its path); when no copy can be made, nothing is saved.
#include <filesystem>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    // The stored integer, or defaultValue when the key is absent or holds another type.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    // The stored number, or defaultValue when the key is absent or holds text.
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetFloat(const std::string& key, float value);
    // The stored text, or defaultValue when the key is absent or holds a number.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes every preference to the file. False (and an error log) when it cannot be written,
    // or when a file not fully read cannot be copied aside first.
    static bool Save();
    // True when a change has not been saved yet.
    static bool IsDirty();
    // Forgets the values in memory; the next access reads the file again.
    static void Reload();
    // Where the preferences live: persistentDataPath / "prefs.json".
    static std::filesystem::path FilePath();

    static constexpr const char* kFileName = "prefs.json";
};

}  // namespace engine
