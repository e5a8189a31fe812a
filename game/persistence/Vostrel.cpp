#include "game/persistence/Vostrel.h"

#include <cxxabi.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "game/persistence/IWantToBeSaved.h"
#include "game/persistence/SavedValueCodec.h"
#include "game/utilities/Singleton.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

// The class name of an object as written in code ("CurrencyManager").
std::string TypeNameOf(const engine::Object& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

}  // namespace

void Vostrel::Awake() {
    // A duplicate removes itself but still loads below; the first store starts afresh.
    const bool first = singleton::Claim(instance, *this);
    dataPath_ = engine::Application::persistentDataPath() / fileName;
    first_ = first;
    if (first) {
        ForgetFile();
        CheckFolder();
    }
    scene().DontDestroyOnLoad(gameObject());
    // The duplicate that comes with a freshly loaded scene hands the saved values to that
    // scene. One that turns up in a scene already playing stays silent: its components have
    // had their one Load, and some of them add what they load to what they hold.
    if (first || scene().IsWaitingForFirstFrame()) Load();
}

void Vostrel::OnDestroy() {
    if (first_ && failedWrites_ > 0) {
        Log::Error("Save file " + dataPath_.string() + " could not be written " +
                   std::to_string(failedWrites_) + (failedWrites_ == 1 ? " time" : " times") + " this run");
        failedWrites_ = 0;
    }
    singleton::Release(instance, *this);
}

void Vostrel::CheckFolder() {
    std::string error;
    if (Files().CheckWritable(dataPath_.parent_path(), error)) return;
    Log::Error("Save folder " + dataPath_.parent_path().string() + " cannot be written (" + error +
               "); the progress of this run will not be kept");
    failureTold_ = true;  // the saves that fail now are the ones just announced
}

void Vostrel::Save(const engine::Object& sender, const std::string& key, const SavedValue& data) {
    if (!gameData_) gameData_.emplace();
    gameData_->Add(GetFullKey(sender, key), SavedValueCodec::TypeTagOf(data), SavedValueCodec::Encode(data));
    Save();
}

bool Vostrel::TryLoad(const engine::Object& sender, const std::string& key, SavedValue& value) {
    if (!gameData_) return false;
    const std::string fullKey = GetFullKey(sender, key);
    std::string dataType;
    std::string text;
    if (!gameData_->TryGetValue(fullKey, dataType, text)) return false;
    std::optional<SavedValue> decoded = SavedValueCodec::Decode(dataType, text);
    if (!decoded) {  // cannot happen for entries that Save or a checked file put there
        Log::Error("Save store: the value of " + fullKey + " cannot be read");
        return false;
    }
    value = std::move(*decoded);
    return true;
}

std::string Vostrel::GetFullKey(const engine::Object& sender, const std::string& key) {
    return TypeNameOf(sender) + "_" + key;
}

SaveFileAccess& Vostrel::Files() {
    static SaveFileAccess realFiles;
    return fileAccess_ ? *fileAccess_ : realFiles;
}

void Vostrel::ForgetFile() {
    knownBytes_.reset();
    savingStopped_ = false;
    copyBeforeWrite_ = false;
    failureTold_ = false;
    failedWrites_ = 0;
}

void Vostrel::Load() {
    // With saving stopped the file is no store, so memory holds the game's values.
    if (!savingStopped_) ReadOrStartFile();
    for (IWantToBeSaved* savable : scene().FindObjectsOfType<IWantToBeSaved>()) savable->Load();
}

void Vostrel::ReadOrStartFile() {
    if (Files().Exists(dataPath_)) {
        std::string reason;
        if (ReadFile(reason)) return;
        savingStopped_ = !MoveAside(reason);
    }
    gameData_.emplace();
    LocalSave();  // writes nothing once saving has stopped
}

bool Vostrel::ReadFile(std::string& reason) {
    std::string problem;
    std::optional<std::string> text = Files().Read(dataPath_, problem);
    if (!text) {
        reason = "it " + problem;
        return false;
    }
    std::optional<::GameData> stored = ::GameData::FromFileText(*text, reason);
    if (!stored) return false;
    if (knownBytes_ != text) WarnOfUnreadableEntries(*stored);  // else told already
    // What was not fully read must survive the first write that changes the file.
    copyBeforeWrite_ = stored->HoldsUnreadData();
    gameData_ = std::move(stored);
    knownBytes_ = std::move(text);
    return true;
}

void Vostrel::WarnOfUnreadableEntries(const ::GameData& stored) const {
    for (const auto& [key, reason] : stored.UnreadableEntries()) {
        Log::Warning("Save file " + dataPath_.string() + ": entry \"" + key + "\" cannot be read (" + reason +
                     "); the game goes on without it and keeps it in the file as it is");
    }
    for (const std::string& doubt : stored.doubts())
        Log::Warning("Save file " + dataPath_.string() + ": " + doubt);
}

bool Vostrel::KeepCopy() {
    const fs::path copy = Files().AsidePath(dataPath_, "copy");
    std::string error;
    if (!knownBytes_ || !Files().Write(copy, *knownBytes_, error)) {
        Log::Error("Save file " + dataPath_.string() +
                   " holds what this version cannot fully read, and no copy of it " + "can be kept (" +
                   error + "); the game runs without saving and leaves the file as it is");
        savingStopped_ = true;
        return false;
    }
    Log::Warning("Save file " + dataPath_.string() +
                 " holds what this version cannot fully read; kept a copy at " + copy.string() +
                 " before changing it");
    copyBeforeWrite_ = false;
    return true;
}

bool Vostrel::MoveAside(const std::string& reason) {
    const fs::path aside = Files().AsidePath(dataPath_, "unreadable");
    std::string error;
    if (!Files().Rename(dataPath_, aside, error)) {
        Log::Error("Save file " + dataPath_.string() + " cannot be read (" + reason +
                   ") and cannot be moved aside (" + error +
                   "); the game runs without saving and leaves the file as it is");
        return false;
    }
    Log::Error("Save file " + dataPath_.string() + " cannot be read (" + reason + "); moved it to " +
               aside.string() + " and started with an empty save");
    return true;
}

void Vostrel::LocalSave() {
    if (savingStopped_) return;  // the file that could not be read stays as it is
    std::string text = gameData_->ToFileText();
    if (text == knownBytes_) return;  // most saves (every candy) change nothing
    if (copyBeforeWrite_ && !KeepCopy()) return;
    std::string error;
    if (!Files().Write(dataPath_, text, error)) {
        // A full disk fails every save of the run: say it once, and again only after a
        // save got through in between; the count comes at the end.
        ++failedWrites_;
        if (!failureTold_)
            Log::Error("Save file not written: " + error + " (told once until a save succeeds)");
        failureTold_ = true;
        return;
    }
    failureTold_ = false;
    knownBytes_ = std::move(text);
}

void Vostrel::Save() {
    if (instance) {
        instance->LocalSave();
        return;
    }
    static bool warned = false;
    if (!warned) Log::Warning("Save store: no store object in the scene; values are kept in memory only");
    warned = true;
}
