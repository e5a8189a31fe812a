/*
 * Stores finished runs as JSON and reads them back strictly: one bad entry rejects the whole text.
 * Load resets the state, then either takes the parsed runs or has SetAside move the file away.
 * Whether that move worked decides writable_, which Append checks before it replaces the file.
 * Disk access goes through Files(), so a caller can supply its own.
 */
#include "game/runs/RunHistory.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kFormatVersion = 1;

Json RecordToJson(const RunRecord& run) {
    // The ordered JSON type keeps the keys in this order in the file. Seconds are rounded to
    // hundredths as a double, so 392.456 is written as 392.46 without a float's stray digits. A
    // key renamed here must be renamed in RecordFromJson too, or saved runs no longer load.
    return Json{{"character", run.character},
                {"startingWeapon", run.startingWeapon},
                {"stageComplete", run.stageComplete},
                {"wavesSurvived", run.wavesSurvived},
                {"waveCount", run.waveCount},
                {"secondsSurvived", std::round(static_cast<double>(run.secondsSurvived) * 100.0) / 100.0},
                {"enemiesDefeated", run.enemiesDefeated},
                {"levelReached", run.levelReached},
                {"finishedAt", run.finishedAt}};
}

// Reads the field into out; false when it is missing or of another kind.
template <class T>
bool ReadField(const Json& entry, const char* key, T& out) {
    const auto found = entry.find(key);
    if (found == entry.end()) return false;
    // The kind is checked before get, which would throw on a wrong kind or quietly convert between
    // numbers.
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) return false;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) return false;
    } else if constexpr (std::is_integral_v<T>) {
        // A number written with a fraction, even 7.0, is refused for an integer field.
        if (!found->is_number_integer()) return false;
    } else {
        // Whole numbers pass here as well, so seconds may stand in the file as 392 or 392.46.
        if (!found->is_number()) return false;
    }
    out = found->get<T>();
    return true;
}

bool RecordFromJson(const Json& entry, RunRecord& run) {
    // Reading stops at the first field that fails, which leaves run partly filled; the caller must
    // discard it on false.
    return entry.is_object() && ReadField(entry, "character", run.character) &&
           ReadField(entry, "startingWeapon", run.startingWeapon) &&
           ReadField(entry, "stageComplete", run.stageComplete) &&
           ReadField(entry, "wavesSurvived", run.wavesSurvived) &&
           ReadField(entry, "waveCount", run.waveCount) &&
           ReadField(entry, "secondsSurvived", run.secondsSurvived) &&
           ReadField(entry, "enemiesDefeated", run.enemiesDefeated) &&
           ReadField(entry, "levelReached", run.levelReached) &&
           ReadField(entry, "finishedAt", run.finishedAt);
}

}  // namespace

fs::path RunHistory::DefaultPath() { return engine::Application::persistentDataPath() / fileName; }

RunHistory::RunHistory(fs::path path, SaveFileAccess* files) : path_(std::move(path)), files_(files) {}

SaveFileAccess& RunHistory::Files() {
    // One real file access is shared by the histories that were given none. A supplied one is not
    // owned and must outlive this object.
    static SaveFileAccess realFiles;
    return files_ ? *files_ : realFiles;
}

std::string RunHistory::ToText(const std::vector<RunRecord>& runs) {
    Json list = Json::array();
    for (const RunRecord& run : runs) list.push_back(RecordToJson(run));
    return Json{{"version", kFormatVersion}, {"runs", list}}.dump(2) + "\n";
}

std::optional<std::vector<RunRecord>> RunHistory::FromText(const std::string& text, std::string& reason) {
    // With exceptions switched off, bad JSON comes back as a discarded value to test for.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        reason = "it is not JSON";
        return std::nullopt;
    }
    // The order matters: root is const, and indexing a const object needs a key that exists, so
    // contains has to come first.
    if (!root.is_object() || !root.contains("runs") || !root["runs"].is_array()) {
        reason = "it has no list of runs";
        return std::nullopt;
    }
    std::vector<RunRecord> runs;
    for (const Json& entry : root["runs"]) {
        RunRecord run;
        if (!RecordFromJson(entry, run)) {
            reason =
                "run " + std::to_string(runs.size() + 1) + " lacks a figure or has one of the wrong kind";
            return std::nullopt;
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

void RunHistory::Load() {
    // Clearing everything first lets Load be called again without old runs, an old message or an
    // old write ban lingering.
    runs_.clear();
    problem_.clear();
    writable_ = true;
    // A missing file is no problem: the history stays empty and writable.
    if (!Files().Exists(path_)) return;
    std::string problem;
    std::optional<std::string> text = Files().Read(path_, problem);
    std::string reason;
    if (!text) {
        // The text from Read completes a sentence that starts with "it", to match the reasons
        // FromText gives.
        reason = "it " + problem;
    } else if (std::optional<std::vector<RunRecord>> runs = FromText(*text, reason)) {
        runs_ = std::move(*runs);
        return;
    }
    writable_ = SetAside(reason);
}

bool RunHistory::SetAside(const std::string& reason) {
    const fs::path aside = Files().AsidePath(path_, "unreadable");
    std::string error;
    // When the rename fails, the false returned below keeps Append from overwriting a file that
    // may still hold runs.
    if (!Files().Rename(path_, aside, error)) {
        problem_ = "The run history cannot be read. It is left as it is, and no run is added to it.";
        engine::Log::Error("Run history " + path_.string() + " cannot be read (" + reason +
                           ") and cannot be moved aside (" + error + "); runs are not recorded until it is");
        return false;
    }
    problem_ = "The run history could not be read. It was set aside beside the save, and a new one begun.";
    engine::Log::Warning("Run history " + path_.string() + " cannot be read (" + reason + "); moved it to " +
                         aside.string() + " and started a new history");
    return true;
}

bool RunHistory::Append(const RunRecord& run) {
    // Reading again first keeps runs that were added to the file since this object last loaded it.
    Load();
    if (!writable_) return false;
    // If the write fails, the run stays in runs() until the next Load, though it is not on disk.
    runs_.push_back(run);
    std::string error;
    if (Files().Write(path_, ToText(runs_), error)) return true;
    engine::Log::Error("Run history not written: " + error);
    return false;
}

std::optional<RunRecord> RunHistory::BestOf(const std::string& character) const {
    std::optional<RunRecord> best;
    for (const RunRecord& run : runs_) {
        // IsBetterThan is strict, so on a full tie the earlier run is kept.
        if (run.character == character && (!best || run.IsBetterThan(*best))) best = run;
    }
    return best;
}
