#pragma once
// RegularFile: reads a file the player or an author may have replaced with anything: a
// folder, a named pipe (which would block the read until someone writes to it), a device
// such as /dev/zero (which never ends), a link that loops, or a file far larger than any the
// game writes. Only a regular file up to a size limit is read; for anything else the problem
// says what the path is instead. Links to a regular file are read through.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class RegularFile {
public:
    RegularFile() = delete;

    enum class Result { Read, Missing, Refused };

    // Far above any save, preference or content file the game writes.
    static constexpr std::uintmax_t kDefaultLimit = 16u * 1024u * 1024u;

    // Read: out holds the whole file. Missing: nothing is there (nor a link to anything).
    // Refused: problem says why, without the path ("is a named pipe (FIFO), not a file").
    static Result Read(const std::filesystem::path& path, std::string& out, std::string& problem,
                       std::uintmax_t limit = kDefaultLimit);
    // What stands at path when it is not a regular file: "a folder", "a named pipe (FIFO)",
    // "a device", ...; "" for a regular file (through links) and for nothing at all.
    static std::string DescribeNonRegular(const std::filesystem::path& path);
    // Where a write through path lands: the final target when path is a symbolic link to a
    // regular file or to nothing yet (so the link stays and its target gets the new bytes),
    // else path itself.
    static std::filesystem::path WriteTarget(const std::filesystem::path& path);
};

}  // namespace engine
