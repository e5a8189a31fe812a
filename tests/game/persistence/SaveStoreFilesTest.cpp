// What the save store does with its file: it never reads it to save, and it never writes
// over a file it could neither read nor move out of the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SaveFileAccess.h"
#include "game/persistence/SavedValueCodec.h"
#include "game/persistence/Vostrel.h"
#include "tests/game/persistence/SaveStoreScene.h"

namespace {

using engine::LogLevel;
using save_store_test::SaveStore;

// The real file system, with the store's reads and writes counted and, on demand, every
// rename refused (as a read-only folder would, also for a test run as root).
class RecordingFiles : public SaveFileAccess {
public:
    int reads = 0;
    int writes = 0;
    bool refuseRenames = false;

    std::optional<std::string> Read(const std::filesystem::path& path, std::string& problem) override {
        ++reads;
        return SaveFileAccess::Read(path, problem);
    }
    bool Write(const std::filesystem::path& path, std::string_view text, std::string& error) override {
        ++writes;
        return SaveFileAccess::Write(path, text, error);
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override {
        if (!refuseRenames) return SaveFileAccess::Rename(from, to, error);
        error = "Read-only file system";
        return false;
    }
};

struct RecordedSaveStore : SaveStore {
    RecordingFiles files;
    RecordedSaveStore() { Vostrel::UseFileAccess(&files); }
    ~RecordedSaveStore() override { Vostrel::UseFileAccess(nullptr); }
};

std::string FileWithNumber(int number) {
    GameData store;
    store.Add("StoreProbe_number", SavedValueCodec::TypeTagOf(number), SavedValueCodec::Encode(number));
    return store.ToFileText();
}

TEST_F(RecordedSaveStore, SavesReadNoFile) {
    folder.WriteSaveFile(FileWithNumber(5));
    LoadScene();
    EXPECT_EQ(files.reads, 1);
    EXPECT_EQ(probe().number, 5);

    probe().Save();
    EXPECT_EQ(files.writes, 0) << "the bytes just read are the bytes this save would write";
    probe().number = 6;
    for (int i = 0; i < 5; ++i) probe().Save();
    EXPECT_EQ(files.writes, 1);
    EXPECT_EQ(folder.ReadSaveFile(), FileWithNumber(6));

    // Gone behind the store's back: an unchanged save does not look, so does not bring it back.
    std::filesystem::remove(folder.saveFile());
    probe().Save();
    EXPECT_FALSE(std::filesystem::exists(folder.saveFile()));
    probe().number = 7;
    probe().Save();
    EXPECT_EQ(folder.ReadSaveFile(), FileWithNumber(7));
    EXPECT_EQ(files.writes, 2);
    EXPECT_EQ(files.reads, 1) << "no save read the file";

    ReloadScene();
    EXPECT_EQ(files.reads, 2) << "the reloaded scene's store reads the file once";
    EXPECT_EQ(probe().number, 7);
    probe().Save();
    EXPECT_EQ(files.writes, 2);
}

TEST_F(RecordedSaveStore, AFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    const std::string broken = "{\n\t\"data\": {\n\t\t\"CurrencyManager_Premium";
    folder.WriteSaveFile(broken);
    files.refuseRenames = true;
    LoadScene();

    EXPECT_EQ(probe().loads, 1);
    EXPECT_FALSE(probe().foundNumber);
    const std::string said = "Save file " + folder.saveFile().string() +
                             " cannot be read (it is not JSON) and cannot be moved aside "
                             "(Read-only file system); the game runs without saving";
    EXPECT_EQ(h.logs().CountContaining(said), 1);

    // The run goes on with the values in memory; nothing reaches the disk.
    probe().number = 9;
    probe().Save();
    probe().number = 10;
    probe().Save();
    Vostrel::Save(probe(), "flag", true);
    int number = 0;
    EXPECT_TRUE(Vostrel::TryLoad(probe(), "number", number));
    EXPECT_EQ(number, 10);

    // The game over: the reloaded scene gets the values from memory, not from the file.
    ReloadScene();
    EXPECT_EQ(probe().number, 10);
    probe().number = 11;
    probe().Save();

    EXPECT_EQ(folder.ReadSaveFile(), broken);
    EXPECT_EQ(folder.CountFilesStartingWith("GameData"), 1) << "no temporary or aside file";
    EXPECT_EQ(files.writes, 0);
    EXPECT_EQ(files.reads, 1);
    EXPECT_EQ(h.logs().CountAtLevel(LogLevel::Error), 1) << "said once, then silent";
    EXPECT_EQ(h.logs().CountAtLevel(LogLevel::Warning), 0);
}

TEST_F(RecordedSaveStore, TheNextStartOfTheGameTriesAgain) {
    folder.WriteSaveFile("not json");
    files.refuseRenames = true;
    LoadScene();
    h.scene().DestroyImmediate(Vostrel::instance->gameObject());

    files.refuseRenames = false;
    LoadScene();
    EXPECT_EQ(folder.CountFilesStartingWith("GameData.unreadable-"), 1);
    probe().number = 4;
    probe().Save();
    EXPECT_EQ(folder.ReadSaveFile(), FileWithNumber(4));
}

}  // namespace
