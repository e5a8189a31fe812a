#include "engine/platform/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <vector>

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
    // The bytes of a file that was read but not fully understood (not JSON, a value of
    // another type, a key written twice): copied aside before the first save writes over them.
    std::optional<std::string> unreadBytes;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

bool Supported(const json& value) { return value.is_number() || value.is_string(); }

// Beside the file: prefs.<label>.json, else prefs.<label>-2.json, ...; never an existing name.
fs::path FreeNameBeside(const fs::path& path, const std::string& label) {
    const std::string stem = path.stem().string() + "." + label;
    fs::path name = path.parent_path() / (stem + path.extension().string());
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n)
        name = path.parent_path() / (stem + "-" + std::to_string(n) + path.extension().string());
    return name;
}

// Moves what stands in the file's place (a folder, a pipe, a device link) out of the way, so
// the next save makes a file there; says where it went.
void SetAside(const fs::path& path, const std::string& problem) {
    const fs::path aside = FreeNameBeside(path, "unreadable");
    std::error_code ec;
    fs::rename(path, aside, ec);
    Log::Warning(
        "Player preferences " + path.string() + " " + problem +
        (ec ? " and cannot be moved aside (" + ec.message() + ")" : "; moved it to " + aside.string()) +
        " and started with none");
}

// Notes the keys of the top-level object that are written twice (the reader keeps the last
// one). It reads the text as a stream of events and builds nothing: a parse with a callback
// looks over every sibling at each object's end, which grows slow on a long list.
class RepeatedKeys : public json::json_sax_t {
public:
    std::vector<std::string> repeated;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return ++depth_, true; }
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override { return ++depth_, true; }
    bool end_array() override { return --depth_, true; }
    bool key(string_t& name) override {
        if (depth_ == 1 && !seen_.insert(name).second) repeated.push_back(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    int depth_ = 0;
    std::set<std::string> seen_;
};

// The supported values of the parsed text; what it holds beyond them is told and makes the
// file one to copy before saving.
json ReadValues(const fs::path& path, const std::string& text) {
    PrefsState& state = State();
    const std::string where = "Player preferences " + path.string();
    const std::string kept = "; a copy of the file is kept before the next save";
    json parsed;
    try {
        parsed = json::parse(text);
    } catch (const json::parse_error& e) {
        Log::Warning(where + " are not valid JSON and were ignored (" + e.what() + ")" + kept);
        state.unreadBytes = text;
        return json::object();
    }
    if (!parsed.is_object()) {
        Log::Warning(where + " hold no JSON object and were ignored" + kept);
        state.unreadBytes = text;
        return json::object();
    }
    RepeatedKeys keys;
    json::sax_parse(text, &keys);
    for (const std::string& key : keys.repeated) {
        Log::Warning(where + ": key \"" + key + "\" is written twice; the last value counts" + kept);
        state.unreadBytes = text;
    }
    for (auto it = parsed.begin(); it != parsed.end();) {
        if (Supported(it.value())) {
            ++it;
            continue;
        }
        Log::Warning(where + ": key \"" + it.key() + "\" holds neither a number nor a text and was ignored" +
                     kept);
        state.unreadBytes = text;
        it = parsed.erase(it);
    }
    return parsed;
}

// Reads the file into values; a broken file leaves them empty and says why.
json ReadFile(const fs::path& path) {
    State().unreadBytes.reset();
    std::string text;
    std::string problem;
    const RegularFile::Result result = RegularFile::Read(path, text, problem);
    if (result == RegularFile::Result::Missing) return json::object();
    if (result == RegularFile::Result::Refused) {
        SetAside(path, problem);
        return json::object();
    }
    return ReadValues(path, text);
}

// Keeps the bytes that were not fully read beside the file, once, before a save replaces
// them; false (and nothing to be written) when no copy can be made.
bool KeepCopyOfUnreadBytes(const fs::path& path) {
    PrefsState& state = State();
    if (!state.unreadBytes) return true;
    const fs::path copy = FreeNameBeside(path, "copy");
    std::string error;
    if (!AtomicFile::Write(copy, *state.unreadBytes, error)) {
        Log::Error("Player preferences not saved: " + path.string() +
                   " holds what cannot be read and no copy of it can be kept (" + error + ")");
        return false;
    }
    Log::Warning("Player preferences " + path.string() + " held what cannot be read; kept a copy at " +
                 copy.string() + " before saving");
    state.unreadBytes.reset();
    return true;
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
    if (!KeepCopyOfUnreadBytes(FilePath())) return false;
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
    State().unreadBytes.reset();
    State().dirty = false;
}

}  // namespace engine
