#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/testing/SceneHarness.h"
#include "game/persistence/IWantToBeSaved.h"
#include "game/persistence/Vostrel.h"
#include "tests/game/persistence/SaveFolder.h"

// A savable component that counts the store's Load() calls and keeps one stored number.
class StoreProbe : public engine::Component, public IWantToBeSaved {
  public:
    int loads = 0;
    int number = 0;
    bool foundNumber = false;

    void Load() override {
        ++loads;
        foundNumber = Vostrel::TryLoad(*this, "number", number);
    }
    void Save() override { Vostrel::Save(*this, "number", number); }
};

// Another owner type: its keys are its own.
class OtherProbe : public engine::Component {};

namespace {

constexpr const char* kEmptyFile = "{\n\t\"data\": { }\n}\n";
constexpr int kSceneIndex = 1;

struct SaveStore : ::testing::Test {
    engine::testing::SceneHarness h;
    SaveFolder folder{h.saveFolder()};

    // A scene as the game builds it: savable components, and a store object with them.
    void BuildScene(engine::Scene& scene) {
        scene.CreateGameObject("Probe").AddComponent<StoreProbe>();
        auto& hidden = scene.CreateGameObject("HiddenProbe");
        hidden.AddComponent<StoreProbe>();
        hidden.SetActive(false);
        scene.CreateGameObject("Vostrel").AddComponent<Vostrel>();
    }
    void LoadScene() {
        h.engine().sceneManager().Register(kSceneIndex, "Main",
                                           [this](engine::Scene& s) { BuildScene(s); });
        ASSERT_TRUE(h.engine().sceneManager().LoadSceneImmediately(kSceneIndex));
    }
    StoreProbe& probe() { return *h.scene().FindObjectsOfType<StoreProbe>().front(); }
    StoreProbe& hiddenProbe() { return *h.scene().FindObjectsOfType<StoreProbe>(true).back(); }
};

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
    StoreProbe& fresh = probe();
    EXPECT_EQ(fresh.loads, 1);
    EXPECT_EQ(fresh.number, 42);
    EXPECT_EQ(hiddenProbe().loads, 0);
    h.Step(3);
    EXPECT_EQ(fresh.loads, 1) << "the first store does not broadcast again";
    EXPECT_EQ(Vostrel::instance.get(), first);
    EXPECT_EQ(h.scene().FindObjectsOfType<Vostrel>().size(), 1u) << "the duplicate removed itself";

    ASSERT_TRUE(h.engine().sceneManager().ReloadActiveScene());
    h.Step(2);
    EXPECT_EQ(probe().loads, 1);
    EXPECT_EQ(h.scene().FindObjectsOfType<Vostrel>().size(), 1u);
}

TEST_F(SaveStore, AnUnreadableFileIsMovedAsideAndTheGameGoesOn) {
    const std::string broken = "{\n\t\"data\": {\n\t\t\"CurrencyManager_Premium";
    folder.WriteSaveFile(broken);
    LoadScene();

    EXPECT_EQ(folder.ReadSaveFile(), kEmptyFile);
    EXPECT_EQ(probe().loads, 1);
    EXPECT_FALSE(probe().foundNumber);
    ASSERT_EQ(folder.CountFilesStartingWith("GameData.unreadable-"), 1);
    std::filesystem::path aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename().string().rfind("GameData.unreadable-", 0) == 0)
            aside = entry.path();
    }
    EXPECT_EQ(aside.extension(), ".txt");
    EXPECT_EQ(SaveFolder::Read(aside), broken) << "the broken file is kept as it was";
    EXPECT_EQ(h.logs().CountContaining("moved it to " + aside.string()), 1);

    probe().number = 8;
    probe().Save();
    EXPECT_NE(folder.ReadSaveFile().find("StoreProbe_number"), std::string::npos)
        << "saving works again";
}

TEST_F(SaveStore, EveryKindOfBrokenFileIsMovedAsideUnderItsOwnName) {
    const std::string cases[] = {
        "not json at all",
        "{\"data\": []}",
        "{\"data\": {\"StoreProbe_number\": {\"value\": \"{\\\"myObject\\\": 1}\"}}}",
        "{\"data\": {\"StoreProbe_number\": {\"dataType\": \"Nothing\", \"value\": "
        "\"{\\\"myObject\\\": 1}\"}}}",
    };
    h.engine().sceneManager().Register(kSceneIndex, "Main",
                                       [this](engine::Scene& s) { BuildScene(s); });
    int n = 0;
    for (const std::string& text : cases) {
        folder.WriteSaveFile(text);
        ASSERT_TRUE(h.engine().sceneManager().LoadSceneImmediately(kSceneIndex));
        h.Step(1);
        EXPECT_EQ(folder.CountFilesStartingWith("GameData.unreadable-"), ++n) << text;
        EXPECT_EQ(folder.ReadSaveFile(), kEmptyFile) << text;
    }
}

}  // namespace
