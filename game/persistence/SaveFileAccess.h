#pragma once
// The save store's way to the disk: whether its file is there, reading it, replacing it
// (atomically), moving it aside and whether its folder takes files at all. The store uses the
// real file system unless a test puts in its own access, to count what the store reads or to
// make a step fail (permissions do not stop a test run as root).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class SaveFileAccess {
public:
    virtual ~SaveFileAccess() = default;

    // Something stands at path: a file, a folder, a pipe, a link that loops (a link that
    // leads nowhere does not count: writing through it makes the file).
    virtual bool Exists(const std::filesystem::path& path);
    // The whole file; nullopt, with what the path is instead in `problem` ("is a folder, not
    // a file"), when it is no regular file, larger than any save or cannot be read. Links
    // are read through.
    virtual std::optional<std::string> Read(const std::filesystem::path& path, std::string& problem);
    // Replaces the file through a temporary file and a rename, so a crash never leaves half
    // of it; through a link, the link's target. False, with a line naming the file and the
    // problem in `error`, on failure.
    virtual bool Write(const std::filesystem::path& path, std::string_view text, std::string& error);
    // False, with the system's reason in `error`, when the file cannot be moved.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string& error);
    // Whether a file can be made in folder (made if missing): writes and removes a probe file.
    virtual bool CheckWritable(const std::filesystem::path& folder, std::string& error);

    // Where to keep a file aside, beside it: <stem>.<label>-<date>-<time>[-n]<extension>,
    // never a name that is taken.
    std::filesystem::path AsidePath(const std::filesystem::path& file, const std::string& label);
};
