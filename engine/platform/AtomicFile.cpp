#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/platform/RegularFile.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

// Flushes the C buffers and asks the system to put the bytes on disk before the rename,
// so the rename never publishes a file whose data is still only in memory.
bool FlushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#if defined(__unix__) || defined(__APPLE__)
    return fsync(fileno(file)) == 0;
#else
    return true;
#endif
}

std::string SystemError() { return std::strerror(errno); }

}  // namespace

bool AtomicFile::Write(const fs::path& requested, std::string_view text, std::string& error) {
    // Through a link, the link's target is replaced, so the link keeps pointing at the data.
    const fs::path path = RegularFile::WriteTarget(requested);
    std::error_code ec;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) {
            error = path.string() + ": cannot create folder: " + ec.message();
            return false;
        }
    }
    fs::path temp = path;
    temp += ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        error = temp.string() + ": cannot open for writing: " + SystemError();
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && FlushToDisk(file);
    const std::string writeProblem = written ? "" : SystemError();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        error = temp.string() + ": write failed: " + (written ? SystemError() : writeProblem);
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        error = path.string() + ": cannot replace: " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
