/*
 * Picks the content folder; Find works purely from its arguments and the disk, and ForThisProgram
 * supplies this process's values.
 */
#include "app/ContentLocator.h"

#include <array>
#include <cstdlib>
#include <system_error>

#include "engine/platform/Resources.h"

namespace fs = std::filesystem;

fs::path ContentLocator::Find(const std::string& option, const std::string& environment,
                              const fs::path& programFolder) {
    if (!option.empty()) return option;
    if (!environment.empty()) return environment;
    const std::array<fs::path, 2> candidates = {
        programFolder / "content", (programFolder / ".." / "share" / "candy-horde").lexically_normal()};
    for (const fs::path& candidate : candidates) {
        // With an error_code, a path that cannot be examined counts as no folder instead of
        // throwing.
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate;
    }
    // Neither is there: the build folder's place, so the content check names a real spot.
    return candidates.front();
}

fs::path ContentLocator::ForThisProgram(const std::string& option) {
    const char* environment = std::getenv("CANDY_HORDE_CONTENT");
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return Find(option, environment ? environment : "", engine::Resources::ProgramFolder());
}
