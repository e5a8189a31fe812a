#pragma once
// UserFolders: the folders of the player's own files on this system. On the desktop the
// pictures folder follows the XDG user directories: $XDG_PICTURES_DIR when it is set, else
// the XDG_PICTURES_DIR line of user-dirs.dirs (in $XDG_CONFIG_HOME, ~/.config by default,
// as xdg-user-dirs writes it: "$HOME/Pictures" or an absolute path in quotes), else
// ~/Pictures. Without a home folder it is the game's persistent data folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class UserFolders {
public:
    UserFolders() = delete;

    static std::filesystem::path Pictures();
    // The same from given values (empty when unset), for a test.
    static std::filesystem::path PicturesFor(const std::string& home, const std::string& configHome,
                                             const std::string& picturesVariable);
    // The folder a user-dirs.dirs text names for key ("XDG_PICTURES_DIR"), with $HOME replaced;
    // empty when the key is missing, its value is not quoted, names a relative path, or names
    // the home folder itself (which is how the file switches a folder off).
    static std::string FromUserDirs(std::string_view text, std::string_view key, const std::string& home);
};

}  // namespace engine
