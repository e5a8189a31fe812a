/*
 * Runs the save store inside a scene and checks when components are loaded, how values are keyed
 * and when the file is written. A probe's Save() hands its number to the static Vostrel::Save,
 * which writes it through to the file; a store that starts calls Load() on the active probe, which
 * reads back through TryLoad. The static Vostrel::instance survives a scene reload but not the
 * destruction of its object, and this separates a game over from a new start that reads the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "game/persistence/Vostrel.h"
#include "tests/game/persistence/SaveStoreScene.h"

// Another owner type: its keys are its own.
class OtherProbe : public engine::Component {};

namespace {

using save_store_test::kEmptyFile;
using save_store_test::kSceneIndex;
using save_store_test::SaveStore;

TEST_F(SaveStore, FirstStartWritesTheEmptyStoreBeforeAnyoneLoads) {
    LoadScene();
    EXPECT_EQ(folder.ReadSaveFile(), kEmptyFile);
    EXPECT_EQ(probe().loads, 1);
    EXPECT_FALSE(probe().foundNumber);
    EXPECT_EQ(hiddenProbe().loads, 0) << "inactive components are not loaded";
    EXPECT_TRUE(Vostrel::instance);
    EXPECT_EQ(Vostrel::instance->dataPath(), folder.saveFile());
}

TEST_F(SaveStore, SaveWritesThroughAndALaterStartLoadsIt) {
    LoadScene();
    probe().number = 150;
    probe().Save();
    const std::string written = folder.ReadSaveFile();
    EXPECT_NE(written.find("\"StoreProbe_number\": {"), std::string::npos) << written;
    // The value is itself JSON text kept as a string, so its line breaks, tab and quotes stand
    // escaped in the file; the raw literal matches those backslashes as they are.
    EXPECT_NE(written.find(R"("{\n\t\"myObject\": 150\n}")"), std::string::npos) << written;
    EXPECT_EQ(folder.CountFilesStartingWith("GameData"), 1) << "no temporary file is left";

    // A new start of the game: no store lives, the next one reads the file.
    h.scene().DestroyImmediate(Vostrel::instance->gameObject());
    ASSERT_FALSE(Vostrel::instance);
    ASSERT_TRUE(h.engine().sceneManager().LoadSceneImmediately(kSceneIndex));
    EXPECT_EQ(probe().loads, 1);
    EXPECT_TRUE(probe().foundNumber);
    EXPECT_EQ(probe().number, 150);
}

TEST_F(SaveStore, TryLoadAnswersByKindAndOwnerType) {
    LoadScene();
    // Belongs to no scene, since its type alone matters: keys start with the class name, as in
    // StoreProbe_number.
    OtherProbe other;
    Vostrel::Save(probe(), "flag", true);
    Vostrel::Save(probe(), "list", std::vector<bool>{true, false});
    bool flag = false;
    int number = 0;
    std::vector<bool> list;
    EXPECT_TRUE(Vostrel::TryLoad(probe(), "flag", flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(Vostrel::TryLoad(probe(), "flag", number)) << "a switch is no number";
    EXPECT_TRUE(Vostrel::TryLoad(hiddenProbe(), "list", list)) << "the same class shares the keys";
    EXPECT_EQ(list, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Vostrel::TryLoad(other, "flag", flag)) << "another class has its own keys";
    EXPECT_FALSE(Vostrel::TryLoad(probe(), "never", number));
}

TEST_F(SaveStore, ASaveThatChangesNothingLeavesTheFileAlone) {
    LoadScene();
    probe().number = 3;
    probe().Save();
    // Dates the file back by an hour, so that a rewrite shows even where file times are coarse;
    // two writes close together could otherwise carry the same time.
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(folder.saveFile(), past);
    probe().Save();
    EXPECT_EQ(std::filesystem::last_write_time(folder.saveFile()), past);
    probe().number = 4;
    probe().Save();
    EXPECT_NE(std::filesystem::last_write_time(folder.saveFile()), past);
}

TEST_F(SaveStore, AReloadedSceneGetsLoadOnceFromItsDuplicateStore) {
    LoadScene();
    probe().number = 42;
    probe().Save();
    Vostrel* first = Vostrel::instance.get();

    ASSERT_TRUE(h.engine().sceneManager().ReloadActiveScene());
    h.Step(1);  // the load happens at the end of this frame
    // Looked up only after the reload, which builds a new probe with its own count starting at 0.
    StoreProbe& fresh = probe();
    EXPECT_EQ(fresh.loads, 1);
    EXPECT_EQ(fresh.number, 42);
    EXPECT_EQ(hiddenProbe().loads, 0);
    // Gives the surviving first store three more frames in which a second load would show.
    h.Step(3);
    EXPECT_EQ(fresh.loads, 1) << "the first store does not broadcast again";
    EXPECT_EQ(Vostrel::instance.get(), first);
    EXPECT_EQ(h.scene().FindObjectsOfType<Vostrel>().size(), 1u) << "the duplicate removed itself";

    ASSERT_TRUE(h.engine().sceneManager().ReloadActiveScene());
    h.Step(2);
    EXPECT_EQ(probe().loads, 1);
    EXPECT_EQ(h.scene().FindObjectsOfType<Vostrel>().size(), 1u);
}

}  // namespace
