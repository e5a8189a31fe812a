#include "engine/platform/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct PrefsState {
    json values = json::object();
    std::optional<fs::path> loadedFrom;
    bool dirty = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

bool Supported(const json& value) { return value.is_number() || value.is_string(); }

// Moves what stands in the file's place (a folder, a pipe, a device link) out of the way, so
// the next save makes a file there; says where it went.
void SetAside(const fs::path& path, const std::string& problem) {
    fs::path aside = path;
    aside.replace_extension(".unreadable.json");
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n)
        aside.replace_filename(path.stem().string() + ".unreadable-" + std::to_string(n) + ".json");
    fs::rename(path, aside, ec);
    Log::Warning(
        "Player preferences " + path.string() + " " + problem +
        (ec ? " and cannot be moved aside (" + ec.message() + ")" : "; moved it to " + aside.string()) +
        " and started with none");
}

// Reads the file into values; a broken file leaves them empty and says why.
json ReadFile(const fs::path& path) {
    std::string text;
    std::string problem;
    const RegularFile::Result result = RegularFile::Read(path, text, problem);
    if (result == RegularFile::Result::Missing) return json::object();
    if (result == RegularFile::Result::Refused) {
        SetAside(path, problem);
        return json::object();
    }
    json parsed;
    try {
        parsed = json::parse(text);
    } catch (const json::parse_error& e) {
        Log::Warning("Player preferences " + path.string() + " are not valid JSON and were ignored (" +
                     e.what() + ")");
        return json::object();
    }
    if (!parsed.is_object()) {
        Log::Warning("Player preferences " + path.string() + " hold no JSON object and were ignored");
        return json::object();
    }
    for (auto it = parsed.begin(); it != parsed.end();) {
        if (Supported(it.value())) {
            ++it;
            continue;
        }
        Log::Warning("Player preferences " + path.string() + ": key \"" + it.key() +
                     "\" holds neither a number nor a text and was ignored");
        it = parsed.erase(it);
    }
    return parsed;
}

// The values for the current data folder, read on first use.
json& Values() {
    PrefsState& state = State();
    const fs::path path = PlayerPrefs::FilePath();
    if (state.loadedFrom != path) {
        state.values = ReadFile(path);
        state.loadedFrom = path;
        state.dirty = false;
    }
    return state.values;
}

void Store(const std::string& key, json value) {
    json& values = Values();
    if (values.contains(key) && values[key] == value && values[key].type() == value.type()) return;
    values[key] = std::move(value);
    State().dirty = true;
}

}  // namespace

fs::path PlayerPrefs::FilePath() { return Application::persistentDataPath() / kFileName; }

bool PlayerPrefs::HasKey(const std::string& key) { return Values().contains(key); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const json& values = Values();
    const auto it = values.find(key);
    return it != values.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const json& values = Values();
    const auto it = values.find(key);
    return it != values.end() && it->is_number() ? it->get<float>() : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const json& values = Values();
    const auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Store(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store(key, value); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (Values().erase(key) > 0) State().dirty = true;
}

void PlayerPrefs::DeleteAll() {
    json& values = Values();
    if (values.empty()) return;
    values = json::object();
    State().dirty = true;
}

bool PlayerPrefs::Save() {
    const std::string text = Values().dump(2) + "\n";
    std::string error;
    if (!AtomicFile::Write(FilePath(), text, error)) {
        Log::Error("Player preferences not saved: " + error);
        return false;
    }
    State().dirty = false;
    return true;
}

bool PlayerPrefs::IsDirty() { return State().dirty; }

void PlayerPrefs::Reload() {
    State().loadedFrom.reset();
    State().dirty = false;
}

}  // namespace engine
