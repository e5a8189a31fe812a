/*
 * Gives the save store its file operations and reports failure through return values and a text.
 * Reading and writing go to RegularFile and AtomicFile, while renaming and existence checks use
 * std::filesystem with error codes, which keeps those calls from throwing on a file system error.
 * AsidePath only chooses a free name; moving the file there is left to Rename.
 */
#include "game/persistence/SaveFileAccess.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"

namespace fs = std::filesystem;

bool SaveFileAccess::Exists(const fs::path& path) {
    // A link that leads nowhere is no file yet (the first save makes its target); a link
    // that loops is something in the file's place.
    std::error_code ec;
    return fs::exists(path, ec) || ec.value() == ELOOP;
}

std::optional<std::string> SaveFileAccess::Read(const fs::path& path, std::string& problem) {
    std::string text;
    switch (engine::RegularFile::Read(path, text, problem)) {
        case engine::RegularFile::Result::Read: return text;
        case engine::RegularFile::Result::Missing:
            problem = "is a link that leads nowhere";
            return std::nullopt;
        case engine::RegularFile::Result::Refused: return std::nullopt;
    }
    return std::nullopt;
}

bool SaveFileAccess::Write(const fs::path& path, std::string_view text, std::string& error) {
    return engine::AtomicFile::Write(path, text, error);
}

bool SaveFileAccess::Rename(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) error = ec.message();
    return !ec;
}

bool SaveFileAccess::CheckWritable(const fs::path& folder, std::string& error) {
    const fs::path probe = folder / ".write-check";
    // The probe takes the same route as a real save, so it meets the same obstacles.
    if (!engine::AtomicFile::Write(probe, "", error)) return false;
    std::error_code ec;
    // A failed removal does not change the answer, since the file could be made.
    fs::remove(probe, ec);
    return true;
}

fs::path SaveFileAccess::AsidePath(const fs::path& file, const std::string& label) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // With the label "old", save.json becomes save.old-<stamp>.json: the extension goes last, so
    // the file keeps its type.
    const std::string stem = file.stem().string() + "." + label + "-" + stamp;
    const std::string extension = file.extension().string();
    fs::path aside = file.parent_path() / (stem + extension);
    // Files set aside within the same second share a stamp; the second one gets -2, the next -3.
    for (int n = 2; Exists(aside); ++n) {
        aside = file.parent_path() / (stem + "-" + std::to_string(n) + extension);
    }
    return aside;
}
