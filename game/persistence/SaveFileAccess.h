#pragma once
// The save store's way to the disk: whether its file is there, reading it, replacing it
// (atomically) and moving it aside. The store uses the real file system unless a test puts
// in its own access, to count what the store reads or to make a step fail.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class SaveFileAccess {
  public:
    virtual ~SaveFileAccess() = default;

    virtual bool Exists(const std::filesystem::path& path);
    // The whole file; nullopt when it cannot be opened or read.
    virtual std::optional<std::string> Read(const std::filesystem::path& path);
    // Replaces the file through a temporary file and a rename, so a crash never leaves half
    // of it. False, with a line naming the file and the problem in `error`, on failure.
    virtual bool Write(const std::filesystem::path& path, std::string_view text,
                       std::string& error);
    // False, with the system's reason in `error`, when the file cannot be moved.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string& error);
};
