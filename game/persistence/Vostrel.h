#pragma once
// The save store: the game's durable values (premium currency, sound switches, unlocked
// characters, last chosen character) in GameData.txt in the persistent data folder.
//
// The first store made keeps `instance` and lives through scene loads. Every store made
// (the first, and the duplicate each reload of its scene brings, which then removes itself)
// reads the file (unless saving has stopped, below) and calls Load() on the active
// IWantToBeSaved components of the scene: that is how a fresh scene's wallet and settings
// get their values. Save() rewrites the whole file at once; TryLoad() reads memory only.
//
// The file is replaced through a temporary file and a rename, so a crash never leaves half
// of it. The store remembers the bytes it last read or wrote and skips a save that would
// write them again (most saves, one per candy picked up, change nothing); it never reads
// the file to find out.
//
// An entry of the file that this version cannot read is left out (the log names its key)
// and written back unchanged at its place; the other entries load. A file that is no store
// at all is moved aside under a name that says so (the log says where) and the game goes on
// with an empty store. If it cannot be moved aside, the game runs without saving rather
// than write over it, and says so once. Only a regular file is read (through a link, whose
// target is then written); a folder, a pipe or a device in its place is moved aside.
//
// A file that held what the store did not fully read (unreadable entries, keys written
// twice, a damaged key) is copied aside (GameData.copy-<date>-<time>.txt, logged) before the
// first write that changes it. A folder that takes no file is said once at start; a save
// that fails is said once until one succeeds again, and the count comes at the end.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SaveFileAccess.h"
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

    // The store's way to its file from now on; nullptr goes back to the real file system.
    // Tests use it to count reads and make steps fail.
    static void UseFileAccess(SaveFileAccess* access) { fileAccess_ = access; }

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

    static SaveFileAccess& Files();
    // A new start of the game: nothing is known yet about the file, and saving is on.
    static void ForgetFile();
    // Makes GameData the file's contents, or a new empty store written at once.
    void ReadOrStartFile();
    // GameData from the file; false, with the reason, when the file is no store.
    bool ReadFile(std::string& reason);
    void WarnOfUnreadableEntries(const ::GameData& stored) const;
    // False, after an error line, when the file cannot be moved out of the way.
    bool MoveAside(const std::string& reason);
    // Copies the bytes last read aside before they are written over; false (and saving
    // stopped) when no copy can be made.
    bool KeepCopy();
    // Says at start when the save folder takes no file.
    void CheckFolder();

    static inline std::optional<::GameData> gameData_;
    // The file's bytes as the store last read or wrote them; nullopt before either.
    static inline std::optional<std::string> knownBytes_;
    // Set when a file that cannot be read could not be moved aside: it must not be
    // overwritten, so nothing is written until the game starts again.
    static inline bool savingStopped_ = false;
    static inline SaveFileAccess* fileAccess_ = nullptr;
    // The file last read held what was not fully read: copy it before changing it.
    static inline bool copyBeforeWrite_ = false;
    // A failed write was logged and no save has succeeded since.
    static inline bool failureTold_ = false;
    static inline int failedWrites_ = 0;
    std::filesystem::path dataPath_;
    bool first_ = false;  // the store that keeps `instance`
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
