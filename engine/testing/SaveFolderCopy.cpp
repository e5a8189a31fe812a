/*
 * Carries save files between a folder and the list a ReplayFile holds. Read applies the replay's
 * own limits on names, file count and size, so that what it collects fits the format, and Write
 * puts such a list into a folder.
 */
#include "engine/testing/SaveFolderCopy.h"

#include <algorithm>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"

namespace engine::testing {

// On false, files may still hold those read before the problem.
bool SaveFolderCopy::Read(const std::filesystem::path& folder, std::vector<ReplayFile::SavedFile>& files,
                          std::string& error) {
    namespace fs = std::filesystem;
    files.clear();
    std::error_code ec;
    // A folder that is not there is no error: the run simply started without saves.
    if (!fs::is_directory(folder, ec)) return true;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        if (!ReplayFile::IsPlainFileName(name)) {
            error = "the save folder holds " + it->path().string() +
                    ", whose name a replay cannot hold (letters, digits, '.', '-' and '_' only)";
            return false;
        }
        if (files.size() >= ReplayFile::kMaxSaveFiles) {
            error = "the save folder " + folder.string() + " holds more than " +
                    std::to_string(ReplayFile::kMaxSaveFiles) + " files, more than a replay keeps";
            return false;
        }
        ReplayFile::SavedFile file{name, {}};
        std::string problem;
        if (RegularFile::Read(it->path(), file.bytes, problem, ReplayFile::kMaxSaveFileBytes) !=
            RegularFile::Result::Read) {
            error = "cannot keep the save file " + it->path().string() + " in the replay" +
                    (problem.empty() ? "" : ": it " + problem);
            return false;
        }
        files.push_back(std::move(file));
    }
    // The loop ends both at the last entry and on a listing error; ec tells the two apart, so half
    // a list is not taken for a whole one.
    if (ec) {
        error = "cannot list the save folder " + folder.string() + ": " + ec.message();
        return false;
    }
    // Directory order is unspecified, so sorting by name makes the same files give the same list
    // each time.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return true;
}

// Files already in the folder under other names stay there. A failure stops at once and leaves the
// files written before it.
bool SaveFolderCopy::Write(const std::filesystem::path& folder,
                           const std::vector<ReplayFile::SavedFile>& files, std::string& error) {
    for (const ReplayFile::SavedFile& file : files) {
        if (!AtomicFile::Write(folder / file.name, file.bytes, error)) return false;
    }
    // With an empty list the loop writes nothing, so the folder is made here. One that already
    // exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the folder " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace engine::testing
