#pragma once
// SaveFolderCopy: the files of a save folder (its own files, not those of folders in it), so a
// replay starts from the saves, preferences and unlocks the recorded run started from, in a
// folder of its own, and never writes over the player's.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/testing/ReplayFile.h"

namespace engine::testing {

class SaveFolderCopy {
public:
    SaveFolderCopy() = delete;

    // Reads every regular file of folder (none when the folder is not there yet). False with
    // error when one is too large, has a name the replay cannot hold, or cannot be read.
    static bool Read(const std::filesystem::path& folder, std::vector<ReplayFile::SavedFile>& files,
                     std::string& error);
    // Writes the files into folder, making it. False with error naming the file.
    static bool Write(const std::filesystem::path& folder, const std::vector<ReplayFile::SavedFile>& files,
                      std::string& error);
};

}  // namespace engine::testing
