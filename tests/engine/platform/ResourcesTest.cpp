/*
 * Checks how Resources lists folders, reads text and picks its root, using real files in a
 * throwaway folder. The root is static state, so the fixture points it at a fresh TempFolder
 * before each test and resets it afterwards. Tests write files through content and then ask for
 * them by paths relative to the root.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/TempFolder.h"

using engine::Resources;
using engine::testing::TempFolder;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(content.path()); }
    void TearDown() override { Resources::ResetRoot(); }
    // Built before SetUp runs and destroyed after TearDown, so the root has stopped pointing here
    // by the time the folder is deleted.
    TempFolder content;
};

TEST_F(ResourcesTest, ListsFolderInFileNameOrderFilteredByExtension) {
    // Written out of order so that directory order cannot pass for name order.
    for (const char* name : {"Zapper.json", "Axe.json", "bow.json", "Mace.json", "notes.txt"}) {
        content.Write(std::string("Data/Weapons/") + name, "{}");
    }
    // Must not turn up in the lists below, as listing does not go into subfolders.
    content.Write("Data/Weapons/Nested/Inner.json", "{}");

    // Names compare by character code, so lower-case "bow" comes after upper-case "Zapper".
    const std::vector<std::string> expected = {"Data/Weapons/Axe.json", "Data/Weapons/Mace.json",
                                               "Data/Weapons/Zapper.json", "Data/Weapons/bow.json"};
    // The same folder written with and without a trailing slash, and the extension with or
    // without its dot, all list alike.
    EXPECT_EQ(Resources::ListFolder("Data/Weapons", ".json"), expected);
    EXPECT_EQ(Resources::ListFolder("Data/Weapons/", "json"), expected);
    // An empty extension lets every file through: four .json files and notes.txt, but neither the
    // Nested folder nor what is in it.
    EXPECT_EQ(Resources::ListFolder("Data/Weapons", "").size(), 5u);
    EXPECT_TRUE(Resources::ListFolder("Data/Missing", ".json").empty());
}

TEST_F(ResourcesTest, ReadsTextAndReportsMissingFileByName) {
    content.Write("Data/Stat Icons.json", "{\"icons\": []}\n");
    std::string text, error;
    ASSERT_TRUE(Resources::ReadText("Data/Stat Icons.json", text, error)) << error;
    EXPECT_EQ(text, "{\"icons\": []}\n");
    EXPECT_TRUE(Resources::Exists("Data/Stat Icons.json"));

    // A marker that shows a failed read leaves the caller's text as it was.
    text = "untouched";
    EXPECT_FALSE(Resources::ReadText("Data/Nope.json", text, error));
    EXPECT_NE(error.find("Data/Nope.json"), std::string::npos) << error;
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
    EXPECT_EQ(text, "untouched");
    EXPECT_FALSE(Resources::Exists("Data/Nope.json"));

    EXPECT_FALSE(Resources::ReadText("Data", text, error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

TEST_F(ResourcesTest, RootComesFromEnvironmentWhenNotSet) {
    TempFolder other;
    other.Write("marker.txt", "here");
    // SetUp has set a root, and a set root would hide the environment variable.
    Resources::ResetRoot();
    const char* before = std::getenv("CANDY_HORDE_CONTENT");
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::string saved = before ? before : "";
    setenv("CANDY_HORDE_CONTENT", other.path().c_str(), 1);
    EXPECT_EQ(Resources::Root(), other.path());
    EXPECT_TRUE(Resources::Exists("marker.txt"));
    if (before) {
        setenv("CANDY_HORDE_CONTENT", saved.c_str(), 1);
    } else {
        // A variable that did not exist is removed, not left behind as an empty one.
        unsetenv("CANDY_HORDE_CONTENT");
    }
}

}  // namespace
