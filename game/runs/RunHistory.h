#pragma once
// The run history: every finished run, oldest first, in RunHistory.json beside the save file
// (a file of its own, so a broken history never touches the save). Appending reads the file,
// adds the run and replaces the whole file through a temporary file and a rename, as the save
// store does.
//
// A file that is no history (not JSON, or a run without its figures) is moved aside under a
// name that says so (RunHistory.unreadable-<date>-<time>.json), the log says where (and
// problem() says so to the player), and a new history starts. If it cannot be moved aside it is left as it is
// and nothing is written over it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/SaveFileAccess.h"
#include "game/runs/RunRecord.h"

class RunHistory {
public:
    static constexpr const char* fileName = "RunHistory.json";

    // The history file of the game's data folder.
    static std::filesystem::path DefaultPath();

    // files: the way to the disk; nullptr for the real file system.
    explicit RunHistory(std::filesystem::path path, SaveFileAccess* files = nullptr);

    // Reads the file (no file is an empty history).
    void Load();
    // Load, then the run added at the end and the file written. False, after an error line,
    // when nothing was written.
    bool Append(const RunRecord& run);

    const std::vector<RunRecord>& runs() const { return runs_; }
    // The character's best run; nullopt when it has none.
    std::optional<RunRecord> BestOf(const std::string& character) const;
    // What went wrong with the file at the last Load, for the player; empty when nothing did.
    const std::string& problem() const { return problem_; }
    const std::filesystem::path& path() const { return path_; }

    // The file's text for these runs, and the runs of a text (nullopt, with the reason, when
    // the text is no history).
    static std::string ToText(const std::vector<RunRecord>& runs);
    static std::optional<std::vector<RunRecord>> FromText(const std::string& text, std::string& reason);

private:
    SaveFileAccess& Files();
    // Moves the unreadable file aside; false when it must stay (and not be written over).
    bool SetAside(const std::string& reason);

    std::filesystem::path path_;
    SaveFileAccess* files_;
    std::vector<RunRecord> runs_;
    std::string problem_;
    bool writable_ = true;
};
