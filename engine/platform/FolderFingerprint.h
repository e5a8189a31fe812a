#pragma once
// FolderFingerprint: one number for everything in a folder tree, so two runs can tell whether
// they read the same files. Every regular file under the folder counts, by its path below the
// folder, its size and its bytes, in path order (FNV-1a, 64 bits), written as 16 hexadecimal
// digits. Renaming, adding, removing or changing any byte of any file changes it.
#include <filesystem>
#include <string>

namespace engine {

class FolderFingerprint {
public:
    FolderFingerprint() = delete;

    // False with error naming the file or folder that could not be read.
    static bool Of(const std::filesystem::path& folder, std::string& fingerprint, std::string& error);
};

}  // namespace engine
