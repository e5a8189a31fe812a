// Save folders that hold something other than the save file the game wrote: anything in its
// place, files it cannot read in full, links, and folders that take no file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "game/persistence/SaveFileAccess.h"
#include "game/persistence/Vostrel.h"
#include "tests/game/persistence/SaveStoreScene.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using save_store_test::kEmptyFile;
using save_store_test::StoreScene;

// Each case plants something at the save file's path before the scene loads, so loading meets it
// first. The store must then start without a stored number, name the reason in one log line, move
// the thing to a name starting "GameData.unreadable-" and leave a fresh empty save in its place.
TEST(HostileSaveFile, AnythingButAFileInItsPlaceIsNamedSetAsideAndTheGameStarts) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* said;  // after "cannot be read ("
    } cases[] = {
        {"named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "it is a named pipe (FIFO), not a file"},
        {"link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "it is a device, not a file"},
        {"folder", [](const fs::path& f) { fs::create_directories(f / "old"); },
         "it is a folder, not a file"},
        {"link that loops", [](const fs::path& f) { fs::create_symlink(f, f); },
         "it is a symbolic link that loops"},
        {"file larger than any save",
         [](const fs::path& f) {
             // The temporary stream closes at the end of this statement, which leaves a one-byte
             // file for resize_file, as that call needs the file to exist. Growing it to 17 * 1024
             // * 1024 = 17,825,792 bytes puts it just past the 16 MB limit without writing that
             // much.
             std::ofstream(f) << "{";
             fs::resize_file(f, 17u * 1024u * 1024u);
         },
         "it is larger than 16 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreScene scene;
        c.make(scene.folder.saveFile());
        scene.LoadScene();

        EXPECT_FALSE(scene.probe().foundNumber);
        EXPECT_EQ(scene.h.logs().CountContaining("Save file " + scene.folder.saveFile().string() +
                                                 " cannot be read (" + c.said),
                  1);
        EXPECT_EQ(scene.folder.CountFilesStartingWith("GameData.unreadable-"), 1) << "set aside, not deleted";
        // symlink_status does not follow links, so a link left in place fails here even if it
        // points at a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(scene.folder.saveFile())));
        EXPECT_EQ(scene.folder.ReadSaveFile(), kEmptyFile);
    }
}

// A file that reads, but holds bytes the store did not take in: the first write that changes
// it keeps the file as it stood beside it, once, and names the copy.
TEST(HostileSaveFile, WhatWasNotFullyReadIsCopiedAsideBeforeItIsWrittenOver) {
    // In the raw string, \n, \t and \" stay as written, because they are the escapes of a JSON
    // text held within a JSON string. The numbers 170 and 5 differ so that a doubled entry really
    // loses one of two values.
    const std::string entry170 =
        R"({"dataType": "SerializableObject<std::int32_t>", "value": "{\n\t\"myObject\": 170\n}"})";
    const std::string entry5 =
        R"({"dataType": "SerializableObject<std::int32_t>", "value": "{\n\t\"myObject\": 5\n}"})";
    const struct {
        const char* name;
        std::string file;
        const char* warned;  // said when the file is read
    } cases[] = {
        {"second data object at the top",
         R"({"data": {"StoreProbe_number": )" + entry170 + R"(}, "data": {"StoreProbe_number": )" + entry5 +
             "}}",
         "\"data\" is written twice"},
        {"a list where a value belongs", R"({"data": {"StoreProbe_number": [170, 5]}})", "cannot be read"},
        {"damaged key name", R"({"data": {"StoreProbe_numb\u0001er": )" + entry170 + "}}", "looks damaged"},
        {"entry written twice",
         R"({"data": {"StoreProbe_number": )" + entry170 + R"(, "StoreProbe_number": )" + entry5 + "}}",
         "\"data.StoreProbe_number\" is written twice"},
        {"myObject written twice",
         R"({"data": {"StoreProbe_number": {"dataType": "SerializableObject<std::int32_t>", )"
         R"("value": "{\"myObject\": 170, \"myObject\": 5}"}}})",
         "\"myObject\" is written twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreScene scene;
        scene.folder.WriteSaveFile(c.file);
        scene.LoadScene();
        EXPECT_EQ(scene.h.logs().CountContaining(c.warned), 1);
        // Reading a doubtful file must leave its bytes alone. The copy is only due when a save is
        // about to change them.
        EXPECT_EQ(scene.folder.ReadSaveFile(), c.file) << "loading writes nothing";

        // 9 is neither 170 nor 5, so whichever of two doubled values was taken in, this save has a
        // change to write.
        scene.probe().number = 9;
        scene.probe().Save();
        const auto copies = scene.folder.FilesStartingWith("GameData.copy-");
        // Must stop the test on failure, since the next lines dereference copies.begin().
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(SaveFolder::Read(*copies.begin()), c.file) << "the copy is the file as it stood";
        EXPECT_EQ(scene.h.logs().CountContaining("kept a copy at " + copies.begin()->string()), 1);

        // Another changed value forces a second write. By now the file is the store's own text, so
        // no second copy may appear.
        scene.probe().number = 10;
        scene.probe().Save();
        EXPECT_EQ(scene.folder.CountFilesStartingWith("GameData.copy-"), 1) << "once";
    }
}

TEST(HostileSaveFile, ALinkedSaveFileIsWrittenThroughTheLink) {
    StoreScene scene;
    const fs::path target = scene.folder.path() / "synced" / "GameData.txt";
    fs::create_directories(target.parent_path());
    // The real file is made in a subfolder, and the save path holds nothing but a link to it. The
    // link has to exist before LoadScene, which reads the 7 through it.
    SaveFolder(target.parent_path())
        .WriteSaveFile(R"({"data": {"StoreProbe_number": {"dataType": "SerializableObject<std::int32_t>", )"
                       R"("value": "{\n\t\"myObject\": 7\n}"}}})");
    fs::create_symlink(target, scene.folder.saveFile());
    scene.LoadScene();
    EXPECT_EQ(scene.probe().number, 7) << "read through the link";
    scene.probe().number = 42;
    scene.probe().Save();

    // A rename onto the link's own path would put a regular file in place of the link and leave
    // the target at 7. The write therefore has to replace the target itself, and the checks below
    // expect 42 there and no ".tmp" left beside it.
    EXPECT_TRUE(fs::is_symlink(scene.folder.saveFile())) << "the link stays a link";
    const std::string written = SaveFolder::Read(target);
    EXPECT_NE(written.find(R"(\"myObject\": 42)"), std::string::npos) << written;
    EXPECT_FALSE(fs::exists(target.string() + ".tmp"));
    EXPECT_EQ(scene.folder.CountFilesStartingWith("GameData"), 1);
}

// A folder that takes no file (read-only, full disk): permissions do not stop a test run as
// root, so the store's file access refuses instead.
class RefusingFiles : public SaveFileAccess {
public:
    // Switched during the test, so one scene sees failing writes, then a success, then failing
    // writes again.
    bool refuse = true;
    bool Write(const fs::path& path, std::string_view text, std::string& error) override {
        if (!refuse) return SaveFileAccess::Write(path, text, error);
        error = path.string() + ".tmp: cannot open for writing: No space left on device";
        return false;
    }
    // The error text is set even when the folder is writable, so only the return value tells the
    // outcome.
    bool CheckWritable(const fs::path&, std::string& error) override {
        error = "No space left on device";
        return !refuse;
    }
};

// Follows one run through 50 refused saves, one that succeeds and 30 more refused. The first row
// stays silent because the check at load has already reported the folder, and the second row is
// reported once, at its first failure.
TEST(HostileSaveFile, AFolderThatTakesNoFileIsToldOnceNotAtEverySave) {
    RefusingFiles files;
    // Set before the scene is made, so the check at load already goes through it. The object is
    // declared outside the inner block and so outlives the scene that uses it.
    Vostrel::UseFileAccess(&files);
    {
        StoreScene scene;
        scene.LoadScene();
        const std::string folder = scene.folder.path().string();
        EXPECT_EQ(
            scene.h.logs().CountContaining("Save folder " + folder + " cannot be written (No space left"), 1);
        for (int i = 0; i < 50; ++i) {
            scene.probe().number = i;
            scene.probe().Save();
        }
        EXPECT_EQ(scene.h.logs().CountContaining("Save file not written"), 0) << "told at start already";

        // A single successful save ends the run of failures, which makes the next failure news
        // again.
        files.refuse = false;
        scene.probe().number = 100;
        scene.probe().Save();
        files.refuse = true;
        for (int i = 0; i < 30; ++i) {
            scene.probe().number = 200 + i;
            scene.probe().Save();
        }
        EXPECT_EQ(scene.h.logs().CountContaining("Save file not written"), 1)
            << "failing again after a success";
        // Two errors stand for 80 refused saves: one from the check at load and one after the
        // success.
        EXPECT_EQ(scene.h.logs().CountAtLevel(LogLevel::Error), 2);

        // The total comes when the store's object is destroyed, so this happens inside the block,
        // while the harness can still be asked for its logs. The loops account for 50 + 30 = 80
        // failures, and the expected 81 counts one more beyond them.
        scene.h.scene().DestroyImmediate(Vostrel::instance->gameObject());
        EXPECT_EQ(scene.h.logs().CountContaining("could not be written 81 times this run"), 1);
    }
    // The store holds a pointer to a local object, so it is taken back before that object goes out
    // of scope. Otherwise a later test would write through a dangling pointer.
    Vostrel::UseFileAccess(nullptr);
}

}  // namespace
