#include "engine/platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string OpenProblem(int error) {
    if (error == ELOOP) return "is a symbolic link that loops (too many levels of links)";
    return std::string("cannot be opened: ") + std::strerror(error);
}

std::string MegaBytes(std::uintmax_t bytes) {
    return std::to_string((bytes + 1024 * 1024 - 1) / (1024 * 1024)) + " MB";
}

// Reads at most limit + 1 bytes, so a file that grows after the size check is still caught.
bool ReadAll(int fd, std::uintmax_t limit, std::string& out, std::string& problem) {
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problem = std::string("cannot be read: ") + std::strerror(errno);
            return false;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<size_t>(got));
        if (text.size() > limit) {
            problem = "is larger than " + MegaBytes(limit) + ", more than any file of the game needs";
            return false;
        }
    }
    out = std::move(text);
    return true;
}

}  // namespace

RegularFile::Result RegularFile::Read(const fs::path& path, std::string& out, std::string& problem,
                                      std::uintmax_t limit) {
    // Non-blocking, so opening a named pipe returns at once instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return Result::Missing;
        problem = OpenProblem(errno);
        return Result::Refused;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) {
        problem = std::string("cannot be examined: ") + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = "is " + KindOf(info.st_mode) + ", not a file";
        ok = false;
    } else if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        problem = "is larger than " + MegaBytes(limit) + ", more than any file of the game needs";
        ok = false;
    } else {
        // Reads block again: a regular file never waits.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        ok = ReadAll(fd, limit, out, problem);
    }
    ::close(fd);
    return ok ? Result::Read : Result::Refused;
}

std::string RegularFile::DescribeNonRegular(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ELOOP) return "a symbolic link that loops";
        struct stat link {};
        if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return "a link to nothing";
        return "";
    }
    return S_ISREG(info.st_mode) ? "" : KindOf(info.st_mode);
}

fs::path RegularFile::WriteTarget(const fs::path& path) {
    // Follows the links by hand, so a link to a file not made yet still leads to its place.
    fs::path target = path;
    std::error_code ec;
    for (int hops = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec || hops == 40) return path;  // a loop: the link itself is replaced
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    // A link to a device or a folder is never written through: the link itself is replaced.
    const fs::file_type type = fs::status(target, ec).type();
    return type == fs::file_type::regular || type == fs::file_type::not_found ? target : path;
}

}  // namespace engine
