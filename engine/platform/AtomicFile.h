#pragma once
// AtomicFile: replaces a file's contents so that a crash at any moment leaves either the old
// file or the new one, never half of either (write a temporary file beside it, flush it to
// disk, then rename it over the old one). A symbolic link to a file (or to a file not yet
// made) stays a link: its target is the file replaced, with the temporary file beside it.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Writes text to path, making missing parent folders. On failure returns false, leaves
    // any old file untouched and sets error to a line naming the file and the problem.
    static bool Write(const std::filesystem::path& requested, std::string_view text, std::string& error);
};

}  // namespace engine
