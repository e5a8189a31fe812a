#pragma once
// The save store: the game's durable values (premium currency, sound switches, unlocked
// characters, last chosen character) in GameData.txt in the persistent data folder.
//
// The first store made keeps `instance` and lives through scene loads. Every store made
// (the first, and the duplicate each reload of its scene brings, which then removes itself)
// reads the file and calls Load() on the active IWantToBeSaved components of the scene:
// that is how a fresh scene's wallet and settings get their values. Save() rewrites the
// whole file at once; TryLoad() reads memory only.
//
// The file is replaced through a temporary file and a rename, so a crash never leaves half
// of it. A file that cannot be read is moved aside under a name that says so (the log says
// where) and the game goes on with an empty store.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SavedValue.h"

class Vostrel : public engine::Component {
  public:
    static inline engine::Ref<Vostrel> instance;
    static constexpr const char* fileName = "GameData.txt";

    // The store's contents, shared by every instance; nullptr until a store was made.
    static const ::GameData* GameData() { return gameData_ ? &*gameData_ : nullptr; }

    // Stores data under the sender's full key ("<type of sender>_<key>") and rewrites the
    // file. The sender is the owning component, usually `*this`.
    static void Save(const engine::Object& sender, const std::string& key, const SavedValue& data);
    // The stored value under the sender's full key; false when nothing is stored there.
    static bool TryLoad(const engine::Object& sender, const std::string& key, SavedValue& value);
    // The same for a value of a known kind; false also when the stored value is of another.
    template <class T>
    static bool TryLoad(const engine::Object& sender, const std::string& key, T& value);

    const std::filesystem::path& dataPath() const { return dataPath_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    static std::string GetFullKey(const engine::Object& sender, const std::string& key);
    // Reads the file (or starts an empty one) and calls Load() on the savable components.
    void Load();
    // Writes the file, unless it holds these very bytes already.
    void LocalSave();
    // LocalSave on the live store.
    static void Save();

    std::optional<::GameData> ReadFile();
    void MoveAside(const std::string& reason);

    static inline std::optional<::GameData> gameData_;
    std::filesystem::path dataPath_;
};

template <class T>
bool Vostrel::TryLoad(const engine::Object& sender, const std::string& key, T& value) {
    SavedValue stored;
    if (!TryLoad(sender, key, stored)) return false;
    const T* typed = std::get_if<T>(&stored);
    if (!typed) return false;
    value = *typed;
    return true;
}
