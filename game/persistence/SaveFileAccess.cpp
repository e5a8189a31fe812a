#include "game/persistence/SaveFileAccess.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/platform/AtomicFile.h"

namespace fs = std::filesystem;

bool SaveFileAccess::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::optional<std::string> SaveFileAccess::Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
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
