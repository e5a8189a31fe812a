/*
 * Finds the pictures folder by trying sources in turn, each used only when the one before gives
 * nothing usable. Pictures() gathers the environment and PicturesFor() decides from plain strings.
 * FromUserDirs() parses the settings text without touching the disk.
 */
#include "engine/platform/UserFolders.h"

#include <cstdlib>
#include <sstream>

#include "engine/platform/Application.h"
#include "engine/platform/RegularFile.h"

namespace engine {

namespace {

// getenv returns null for an unset name, which a std::string cannot be built from; unset and empty
// become the same.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The result points into text and lives no longer than it. Dropping "\r" lets lines with Windows
// endings parse.
std::string_view Trim(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    const size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// "$HOME/x" with the home folder put in; absolute paths as they are; anything else empty.
std::string Expand(std::string_view value, const std::string& home) {
    constexpr std::string_view kHome = "$HOME";
    // With home "/home/me", "$HOME/Art" gives "/home/me/Art"; "$HOMEwork" leaves "work", which has
    // no leading slash, and gives "".
    if (value.substr(0, kHome.size()) == kHome) {
        const std::string_view rest = value.substr(kHome.size());
        if (home.empty() || rest.empty() || rest == "/") return "";
        return rest.front() == '/' ? home + std::string(rest) : "";
    }
    return !value.empty() && value.front() == '/' ? std::string(value) : "";
}

}  // namespace

std::filesystem::path UserFolders::Pictures() {
    return PicturesFor(Environment("HOME"), Environment("XDG_CONFIG_HOME"), Environment("XDG_PICTURES_DIR"));
}

std::filesystem::path UserFolders::PicturesFor(const std::string& home, const std::string& configHome,
                                               const std::string& picturesVariable) {
    // A relative value is ignored and the search goes on.
    if (!picturesVariable.empty() && picturesVariable.front() == '/') return picturesVariable;
    if (home.empty()) return Application::persistentDataPath();
    const std::filesystem::path config =
        configHome.empty() ? std::filesystem::path(home) / ".config" : std::filesystem::path(configHome);
    std::string text, problem;
    if (RegularFile::Read(config / "user-dirs.dirs", text, problem) == RegularFile::Result::Read) {
        const std::string named = FromUserDirs(text, "XDG_PICTURES_DIR", home);
        // An empty answer, even from an entry that is switched off, falls through to "Pictures"
        // under home.
        if (!named.empty()) return named;
    }
    return std::filesystem::path(home) / "Pictures";
}

std::string UserFolders::FromUserDirs(std::string_view text, std::string_view key, const std::string& home) {
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        const std::string_view entry = Trim(line);
        if (entry.empty() || entry.front() == '#') continue;
        const size_t equals = entry.find('=');
        // The key must match exactly once trimmed, and the first matching line decides, even when
        // its value is unusable.
        if (equals == std::string_view::npos || Trim(entry.substr(0, equals)) != key) continue;
        const std::string_view value = Trim(entry.substr(equals + 1));
        // A lone quote is both front and back, so the length test keeps size() - 2 from wrapping
        // around.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') return "";
        return Expand(value.substr(1, value.size() - 2), home);
    }
    return "";
}

}  // namespace engine
