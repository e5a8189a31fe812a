/*
 * Runs the static PlayerPrefs against a prefs.json in a temporary folder, which the fixture makes
 * the data folder for each test. Tests either set values and save them or put a file there by
 * hand, then check what the getters return, what is on disk and what was logged. Reload drops the
 * values in memory and the next access reads the file, so a test can place its file after the
 * fixture's Reload but must start capturing logs before the first read.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "tests/engine/platform/TempFolder.h"

using engine::Application;
using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
using engine::testing::TempFolder;
namespace fs = std::filesystem;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        // The folder is set before the Reload, so nothing loaded from another folder can answer
        // this test's reads.
        Application::SetPersistentDataPath(saveDir.path());
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        // Drops unsaved values too, which would otherwise stay in static memory for the next test.
        PlayerPrefs::Reload();
        Application::ResetPersistentDataPath();
        engine::Log::SetConsoleEnabled(true);
    }
    // Gives an empty string when the file cannot be opened, so a missing file shows up as a
    // mismatch in the caller's comparison.
    std::string FileText() const {
        std::ifstream in(saveDir.path() / "prefs.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // GoogleTest builds a new fixture for each test, so each starts with its own folder, which
    // exists before SetUp and outlasts TearDown.
    TempFolder saveDir;
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveAReload) {
    PlayerPrefs::SetInt("PrivacyPolicy", 1);
    PlayerPrefs::SetInt("VibrateOn", 0);
    PlayerPrefs::SetFloat("Volume", 0.25f);
    PlayerPrefs::SetString("Name", "Gummy \"Bear\"");
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    EXPECT_FALSE(std::filesystem::exists(saveDir.path() / "prefs.json.tmp"));

    PlayerPrefs::Reload();
    EXPECT_TRUE(PlayerPrefs::HasKey("PrivacyPolicy"));
    EXPECT_EQ(PlayerPrefs::GetInt("PrivacyPolicy"), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("VibrateOn"));
    // The default 7 differs from the stored 0, so a saved zero cannot be mistaken for an absent
    // key.
    EXPECT_EQ(PlayerPrefs::GetInt("VibrateOn", 7), 0);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Gummy \"Bear\"");
    // A key read with the wrong type gives the default, as an absent key does.
    EXPECT_EQ(PlayerPrefs::GetInt("Name", -3), -3);
    EXPECT_EQ(PlayerPrefs::GetString("VibrateOn", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("Missing", 42), 42);

    // A deletion that is saved stays deleted; a change that is not saved is lost.
    PlayerPrefs::DeleteKey("VibrateOn");
    ASSERT_TRUE(PlayerPrefs::Save());
    // This 5 never reaches the file, so the Reload brings back the saved 1.
    PlayerPrefs::SetInt("PrivacyPolicy", 5);
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("VibrateOn"));
    EXPECT_EQ(PlayerPrefs::GetInt("PrivacyPolicy"), 1);
}

TEST_F(PlayerPrefsTest, ChangingTheDataFolderReadsThatFoldersFile) {
    PlayerPrefs::SetInt("PrivacyPolicy", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    TempFolder other;
    Application::SetPersistentDataPath(other.path());
    // No Reload is called after the folder changes: the getters must notice the new path
    // themselves, here and on the way back.
    EXPECT_FALSE(PlayerPrefs::HasKey("PrivacyPolicy"));
    Application::SetPersistentDataPath(saveDir.path());
    EXPECT_TRUE(PlayerPrefs::HasKey("PrivacyPolicy"));
}

struct BrokenFileCase {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    const char* contents;
    const char* problem;  // fragment the log line must hold
    int vibrateOn;        // what the game reads (-1: nothing); a file with one bad entry keeps the good ones
};

class PlayerPrefsBrokenFileTest : public PlayerPrefsTest,
                                  public ::testing::WithParamInterface<BrokenFileCase> {};

// The game goes on with what it could read; the first save keeps the whole file aside, once,
// before it writes a readable one in its place.
TEST_P(PlayerPrefsBrokenFileTest, IsLoggedAndCopiedAsideBeforeTheFirstSave) {
    const BrokenFileCase& c = GetParam();
    saveDir.Write("prefs.json", c.contents);
    // Capturing starts before the first read, because the file is loaded, and its problem logged,
    // at that read.
    LogCapture logs;

    // The truncated file starts with a complete VibrateOn entry yet yields -1: text that does not
    // parse gives nothing at all. With a key written twice, the later value wins, so 0 then 1
    // reads as 1.
    EXPECT_EQ(PlayerPrefs::GetInt("VibrateOn", -1), c.vibrateOn);
    EXPECT_FALSE(PlayerPrefs::HasKey("PrivacyPolicy"));
    // Stops the test on a mismatch, since front() on an empty list would be undefined.
    ASSERT_EQ(logs.CountAtLevel(LogLevel::Warning), 1);
    const std::string& line = logs.lines().front().text;
    EXPECT_NE(line.find((saveDir.path() / "prefs.json").string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.problem), std::string::npos) << line;

    PlayerPrefs::SetInt("PrivacyPolicy", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    const fs::path copy = saveDir.path() / "prefs.copy.json";
    EXPECT_EQ(logs.CountContaining("kept a copy at " + copy.string()), 1);
    // Read as binary so that no line ending is translated. The contents are compared as a C
    // string, so a case cannot contain a zero byte.
    std::ifstream in(copy, std::ios::binary);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), c.contents) << "the copy holds the file byte for byte";

    // Once: the file is readable now, and later saves make no further copy.
    PlayerPrefs::SetInt("PrivacyPolicy", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(saveDir.path() / "prefs.copy-2.json"));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("PrivacyPolicy"), 2);
    // Just one warning was added after the first read, so the repaired file reloads without a
    // complaint.
    EXPECT_EQ(logs.CountAtLevel(LogLevel::Warning), 2);
}

// No case may hold a usable PrivacyPolicy entry, because the shared test expects that key to be
// absent after loading.
INSTANTIATE_TEST_SUITE_P(
    Files, PlayerPrefsBrokenFileTest,
    ::testing::Values(BrokenFileCase{"Truncated", "{\"VibrateOn\": 1, \"Priv", "not valid JSON", -1},
                      BrokenFileCase{"Empty", "", "not valid JSON", -1},
                      BrokenFileCase{"Garbage", "\x01\x02\xff binary", "not valid JSON", -1},
                      BrokenFileCase{"NotAnObject", "[1, 2, 3]", "no JSON object", -1},
                      BrokenFileCase{"ListEntry", "{\"VibrateOn\": 1, \"PrivacyPolicy\": [1]}",
                                     "\"PrivacyPolicy\" holds neither", 1},
                      BrokenFileCase{"TrueOrFalseEntry", "{\"VibrateOn\": 1, \"PrivacyPolicy\": true}",
                                     "\"PrivacyPolicy\" holds neither", 1},
                      BrokenFileCase{"KeyTwice", "{\"VibrateOn\": 0, \"VibrateOn\": 1}",
                                     "\"VibrateOn\" is written twice", 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PlayerPrefsTest, AReadableFileIsNeverCopied) {
    // Both entries are plain numbers, so loading has nothing to complain about and the save has
    // nothing to set aside.
    saveDir.Write("prefs.json", "{\"VibrateOn\": 1, \"nested\": 2}");
    LogCapture logs;
    PlayerPrefs::SetInt("PrivacyPolicy", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(logs.CountAtLevel(LogLevel::Warning), 0);
    EXPECT_FALSE(fs::exists(saveDir.path() / "prefs.copy.json"));
}

TEST_F(PlayerPrefsTest, SaveIntoAnUnwritablePlaceFailsWithAnErrorAndKeepsValues) {
    // A file where the data folder should be: the folder cannot be made.
    saveDir.Write("blocker", "x");
    // A path below a regular file cannot be created whatever the user's rights, so the failure
    // does not hinge on permission bits.
    Application::SetPersistentDataPath(saveDir.path() / "blocker" / "inner");
    LogCapture logs;
    PlayerPrefs::SetInt("PrivacyPolicy", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(logs.CountAtLevel(LogLevel::Error), 1);
    // The values stay marked as unsaved, so a later Save still has them to write.
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    EXPECT_EQ(PlayerPrefs::GetInt("PrivacyPolicy"), 1);
}

}  // namespace

namespace {

// What may stand where the preferences file belongs. Each is named, set aside, and the
// game starts with no preferences and saves a plain file there.
TEST_F(PlayerPrefsTest, AnythingButAFileInItsPlaceIsNamedAndSetAside) {
    const fs::path file = saveDir.path() / "prefs.json";
    const struct {
        const char* name;
        // Deferred so that each obstacle is made only after the folder has been emptied. It
        // returns void, as the ASSERT in the pipe case requires; a failure there leaves only the
        // lambda.
        std::function<void()> make;
        const char* said;
    } cases[] = {
        {"named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "is a named pipe (FIFO), not a file"},
        {"link to an endless device", [&] { fs::create_symlink("/dev/zero", file); },
         "is a device, not a file"},
        {"folder", [&] { fs::create_directories(file / "inside"); }, "is a folder, not a file"},
        {"link that loops", [&] { fs::create_symlink(file, file); }, "is a symbolic link that loops"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // Clears the previous case's prefs.json and the file it set aside, so the expected name is
        // free again. remove_all deletes a link itself and does not follow it to its target.
        for (const auto& entry : fs::directory_iterator(saveDir.path())) fs::remove_all(entry.path(), ec);
        c.make();
        // Without this, the 4 saved by the previous case would still be in memory and the obstacle
        // would not be looked at.
        PlayerPrefs::Reload();
        LogCapture logs;
        // The kind of file must be settled before reading: opening a pipe without a writer can
        // block, and reading /dev/zero never reaches an end.
        EXPECT_EQ(PlayerPrefs::GetInt("volume", 3), 3);
        EXPECT_EQ(logs.CountContaining("Player preferences " + file.string() + " " + c.said), 1);
        EXPECT_EQ(logs.CountContaining("moved it to " + (saveDir.path() / "prefs.unreadable.json").string()),
                  1);
        PlayerPrefs::SetInt("volume", 4);
        ASSERT_TRUE(PlayerPrefs::Save());
        // symlink_status does not follow links, so a link left in place would fail here even if it
        // led to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(FileText(), "{\n  \"volume\": 4\n}\n");
    }
}

TEST_F(PlayerPrefsTest, ALinkedFileIsWrittenThroughTheLink) {
    const fs::path target = saveDir.path() / "elsewhere" / "real-prefs.json";
    saveDir.Write("elsewhere/real-prefs.json", "{\"volume\": 2}");
    fs::create_symlink(target, saveDir.path() / "prefs.json");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 0), 2);
    PlayerPrefs::SetInt("volume", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Renaming a temporary file over prefs.json would replace the link with a plain file, so the
    // save has to work on the link's target.
    EXPECT_TRUE(fs::is_symlink(saveDir.path() / "prefs.json")) << "the link stays";
    std::ifstream in(target);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "{\n  \"volume\": 5\n}\n") << "its target holds the new values";
    // No temporary file may be left beside the target either, just as none is left beside a plain
    // prefs.json.
    EXPECT_FALSE(fs::exists(target.string() + ".tmp"));
}

}  // namespace
