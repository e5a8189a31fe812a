#include "game/persistence/SaveFileAccess.h"

#include <cerrno>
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
    if (!engine::AtomicFile::Write(probe, "", error)) return false;
    std::error_code ec;
    fs::remove(probe, ec);
    return true;
}
