#include "game/persistence/Vostrel.h"

#include <cxxabi.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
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
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool FileHolds(const fs::path& path, const std::string& text) {
    std::error_code ec;
    if (fs::file_size(path, ec) != text.size() || ec) return false;
    const std::optional<std::string> current = ReadText(path);
    return current && *current == text;
}

// Beside the save file: GameData.unreadable-<date>-<time>[-n].txt, never an existing name.
fs::path AsideName(const fs::path& dataPath) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string stem = dataPath.stem().string() + ".unreadable-" + stamp;
    const std::string extension = dataPath.extension().string();
    fs::path aside = dataPath.parent_path() / (stem + extension);
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) {
        aside = dataPath.parent_path() / (stem + "-" + std::to_string(n) + extension);
    }
    return aside;
}

}  // namespace

void Vostrel::Awake() {
    singleton::Claim(instance, *this);  // a duplicate removes itself but still loads below
    dataPath_ = engine::Application::persistentDataPath() / fileName;
    scene().DontDestroyOnLoad(gameObject());
    Load();
}

void Vostrel::OnDestroy() {
    singleton::Release(instance, *this);
}

void Vostrel::Save(const engine::Object& sender, const std::string& key, const SavedValue& data) {
    if (!gameData_) gameData_.emplace();
    gameData_->Add(GetFullKey(sender, key), SavedValueCodec::TypeTagOf(data),
                   SavedValueCodec::Encode(data));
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

void Vostrel::Load() {
    std::optional<::GameData> stored;
    std::error_code ec;
    if (fs::exists(dataPath_, ec)) stored = ReadFile();
    if (stored) {
        gameData_ = std::move(stored);
    } else {
        gameData_.emplace();
        LocalSave();
    }
    for (IWantToBeSaved* savable : scene().FindObjectsOfType<IWantToBeSaved>()) savable->Load();
}

std::optional<::GameData> Vostrel::ReadFile() {
    const std::optional<std::string> text = ReadText(dataPath_);
    if (!text) {
        MoveAside("it cannot be opened");
        return std::nullopt;
    }
    std::string reason;
    std::optional<::GameData> stored = ::GameData::FromFileText(*text, reason);
    if (!stored) MoveAside(reason);
    return stored;
}

void Vostrel::MoveAside(const std::string& reason) {
    const fs::path aside = AsideName(dataPath_);
    std::error_code ec;
    fs::rename(dataPath_, aside, ec);
    if (ec) {
        Log::Error("Save file " + dataPath_.string() + " cannot be read (" + reason +
                   ") and cannot be moved aside (" + ec.message() +
                   "); starting with an empty save");
        return;
    }
    Log::Error("Save file " + dataPath_.string() + " cannot be read (" + reason +
               "); moved it to " + aside.string() + " and started with an empty save");
}

void Vostrel::LocalSave() {
    const std::string text = gameData_->ToFileText();
    if (FileHolds(dataPath_, text)) return;  // most saves (every candy) change nothing
    std::string error;
    if (!engine::AtomicFile::Write(dataPath_, text, error))
        Log::Error("Save file not written: " + error);
}

void Vostrel::Save() {
    if (instance) {
        instance->LocalSave();
        return;
    }
    static bool warned = false;
    if (!warned)
        Log::Warning("Save store: no store object in the scene; values are kept in memory only");
    warned = true;
}
