// The content fingerprint changes with any file of the tree and with nothing else.
#include "engine/platform/FolderFingerprint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::FolderFingerprint;
using engine::testing::TempFolder;

void MakeTree(const TempFolder& folder) {
    folder.Write("stage.json", "{\"waves\": 20}");
    folder.Write("enemies/melee.json", "{\"health\": 10}");
    // The length is passed because the bytes include a zero: from the pointer alone the string
    // would end after four bytes and lose the last two.
    folder.Write("sprites/a.png", std::string("\x89PNG\0\1", 6));
}

// A failure is reported with its error text but does not stop the test; the caller then gets
// whatever the string holds.
std::string Fingerprint(const std::filesystem::path& root) {
    std::string fingerprint;
    std::string error;
    EXPECT_TRUE(FolderFingerprint::Of(root, fingerprint, error)) << error;
    return fingerprint;
}

TEST(FolderFingerprint, TheSameTreeGivesTheSameNumberWhereverItLies) {
    TempFolder one, two;
    MakeTree(one);
    MakeTree(two);
    // Without this check, two empty results would pass as equal below.
    EXPECT_EQ(Fingerprint(one.path()).size(), 16u);
    EXPECT_EQ(Fingerprint(one.path()), Fingerprint(two.path()));
}

TEST(FolderFingerprint, AnyChangeOfAFileChangesIt) {
    struct Edit {
        const char* what;
        std::function<void(const TempFolder&)> apply;
    };
    // The first edit keeps the file's length (10 becomes 11), so sizes alone cannot reveal it. The
    // later edits also cover the set of files and their paths.
    const Edit kEdits[] = {
        {"one byte", [](const TempFolder& f) { f.Write("enemies/melee.json", "{\"health\": 11}"); }},
        {"a byte added", [](const TempFolder& f) { f.Write("stage.json", "{\"waves\": 20}\n"); }},
        {"a file added", [](const TempFolder& f) { f.Write("enemies/boss.json", "{}"); }},
        {"a file removed", [](const TempFolder& f) { std::filesystem::remove(f.path() / "sprites/a.png"); }},
        {"a file renamed",
         [](const TempFolder& f) {
             // The bytes stay the same and only the name changes, so the path must count as well
             // as the contents.
             std::filesystem::rename(f.path() / "stage.json", f.path() / "stage2.json");
         }},
        {"a file moved to another folder",
         [](const TempFolder& f) {
             // Here even the file name is kept; only the folder part of the relative path differs.
             std::filesystem::rename(f.path() / "enemies/melee.json", f.path() / "sprites/melee.json");
         }},
    };
    TempFolder reference;
    MakeTree(reference);
    for (const Edit& edit : kEdits) {
        // Each edit gets a fresh tree, so no change can hide or add to an earlier one.
        TempFolder changed;
        MakeTree(changed);
        edit.apply(changed);
        EXPECT_NE(Fingerprint(changed.path()), Fingerprint(reference.path())) << edit.what;
    }
}

TEST(FolderFingerprint, AFolderThatIsNotThereIsAnError) {
    TempFolder folder;
    std::string fingerprint;
    std::string error;
    // The parent folder exists and only its child is missing; the error must name that child.
    EXPECT_FALSE(FolderFingerprint::Of(folder.path() / "gone", fingerprint, error));
    EXPECT_NE(error.find("gone"), std::string::npos) << error;
}

}  // namespace
