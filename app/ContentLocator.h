#pragma once
// ContentLocator: where the game's content tree is. In order: the --content folder, the
// CANDY_HORDE_CONTENT variable, "content" beside the program (a build folder), then
// "../share/candy-horde" beside it (an installed copy: P/bin/candy-horde reads
// P/share/candy-horde, whatever the prefix P). A folder named by the player is taken as it is,
// so a wrong one is reported by name instead of being passed over.
#include <filesystem>
#include <string>

class ContentLocator {
public:
    // The content root for a program living in programFolder. option and environment are
    // empty when not given.
    static std::filesystem::path Find(const std::string& option, const std::string& environment,
                                      const std::filesystem::path& programFolder);
    // The same for this process: its CANDY_HORDE_CONTENT and its own folder.
    static std::filesystem::path ForThisProgram(const std::string& option);
};
