// Where the player's pictures go: the XDG pictures folder, or ~/Pictures.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/UserFolders.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::UserFolders;

// Each text is read with /home/ann as the home folder. A leading $HOME is replaced and an absolute
// path is kept as it is; an empty result means the text names no usable folder. The second case
// also has other lines first and spaces around the name and the equals sign.
TEST(UserFolders, TheUserDirsLineNamesThePicturesFolder) {
    const struct {
        const char* text;
        const char* folder;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder"},
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR = "
         "\"/data/pics\"\n",
         "/data/pics"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", ""},       // switched off
        {"XDG_PICTURES_DIR=$HOME/Pictures\n", ""},   // not quoted
        {"XDG_PICTURES_DIR=\"Pictures\"\n", ""},     // relative
        {"XDG_PICTURES_DIR=\"$HOMEPAGE/x\"\n", ""},  // another variable
        {"#XDG_PICTURES_DIR=\"$HOME/Old\"\n", ""},   // a comment
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserFolders::FromUserDirs(c.text, "XDG_PICTURES_DIR", "/home/ann"), c.folder) << c.text;
    }
}

// The steps build on each other: the files written earlier stay in place, so each expectation
// shows which source wins over those still present.
TEST(UserFolders, TheVariableThenTheFileThenPicturesInTheHomeFolder) {
    engine::testing::TempFolder home;
    const std::string h = home.path().string();
    EXPECT_EQ(UserFolders::PicturesFor(h, "", ""), home.path() / "Pictures") << "no user-dirs file";
    home.Write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    EXPECT_EQ(UserFolders::PicturesFor(h, "", ""), home.path() / "Fotos");
    EXPECT_EQ(UserFolders::PicturesFor(h, "", "/mnt/shots"), "/mnt/shots") << "the variable comes first";
    home.Write("elsewhere/user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/pictures\"\n");
    // The second argument replaces the .config folder under home. The file there still says Fotos,
    // so this answer can only come from the other one.
    EXPECT_EQ(UserFolders::PicturesFor(h, (home.path() / "elsewhere").string(), ""), "/srv/pictures")
        << "XDG_CONFIG_HOME moves the file";
    // Overwrites the earlier file. A line naming the home folder itself counts as no answer, which
    // leads back to Pictures.
    home.Write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/\"\n");
    EXPECT_EQ(UserFolders::PicturesFor(h, "", ""), home.path() / "Pictures") << "a folder switched off";
    EXPECT_EQ(UserFolders::PicturesFor("", "", ""), engine::Application::persistentDataPath()) << "no home";
}

}  // namespace
