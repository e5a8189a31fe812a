/*
 * Checks how sounds and music are found by name under the content root, made into clips and kept
 * for later calls. Each test writes its JSON files into a temporary folder, asks the library for
 * them and then looks at the clips, the returned errors and the captured log. The library and the
 * resource root are static, so the fixture sets them up before each test and puts them back
 * afterwards.
 */
#include "engine/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "tests/engine/platform/TempFolder.h"

using engine::SoundLibrary;

namespace {

class SoundLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(content.path());
        // Clips kept from an earlier test would otherwise hide the files written by this one.
        SoundLibrary::Clear();
    }
    void TearDown() override {
        SoundLibrary::Clear();
        engine::Resources::ResetRoot();
    }
    engine::testing::TempFolder content;
    engine::LogCapture logs;
};

TEST_F(SoundLibraryTest, SynthesisesEachNamedSoundOnceAndKeepsIt) {
    content.Write("Sounds/Weapons/Stick Swing.json", R"({"wave":"noise","frequency":3000,"duration":0.1})");
    content.Write("Music/Menu.json",
                  R"({"instruments":{"a":{}},"channels":[{"instrument":"a","notes":"C4:4"}]})");
    const auto swing = SoundLibrary::Clip("Weapons/Stick Swing");
    ASSERT_TRUE(swing);
    EXPECT_NEAR(swing->length(), 0.1f, 0.001f);
    EXPECT_EQ(swing->name(), "Sounds/Weapons/Stick Swing.json");
    // Equal pointers mean the very same clip, not a second one made from the same file.
    EXPECT_EQ(SoundLibrary::Clip("Weapons/Stick Swing"), swing);
    const auto tune = SoundLibrary::Music("Menu");
    ASSERT_TRUE(tune);
    EXPECT_NEAR(tune->length(), 0.5f, 0.001f);  // four steps at 120 bpm, four steps a beat
    EXPECT_EQ(SoundLibrary::Clip(""), nullptr);
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(SoundLibraryTest, MissingOrBrokenSoundsAreSilentAndLoggedOnce) {
    content.Write("Sounds/Bad.json", R"({"wave":"hum"})");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SoundLibrary::Clip("Gone"), nullptr);
        EXPECT_EQ(SoundLibrary::Clip("Bad"), nullptr);
    }
    // Six failed requests leave two errors, one for each name.
    EXPECT_EQ(logs.CountAtLevel(engine::LogLevel::Error), 2);
    EXPECT_EQ(logs.CountContaining("Sounds/Gone.json: file not found"), 1);
    EXPECT_EQ(logs.CountContaining("Sounds/Bad.json: wave: unknown waveform \"hum\""), 1);

    std::string error;
    // Music is looked up in its own folder, so the Bad.json under Sounds does not count.
    EXPECT_FALSE(SoundLibrary::CheckMusic("Bad", error));
    EXPECT_EQ(error.rfind("Music/Bad.json: file not found", 0), 0u) << error;
}

TEST_F(SoundLibraryTest, ASoundLoadedWithTheContentIsTheOnePlayedAndAFailureKeepsNothing) {
    content.Write("Sounds/Beep.json", R"({"wave":"square","frequency":440,"duration":0.1})");
    content.Write("Sounds/Bad.json", R"({"wave":"hum"})");
    std::string error;
    const auto beep = SoundLibrary::Load("Beep", error);
    ASSERT_NE(beep, nullptr) << error;
    // With the file gone, a second reading would fail; getting the same clip shows that it came
    // from memory.
    std::filesystem::remove(content.path() / "Sounds/Beep.json");
    EXPECT_EQ(SoundLibrary::Load("Beep", error), beep) << "made once";
    EXPECT_EQ(SoundLibrary::Clip("Beep"), beep);

    EXPECT_EQ(SoundLibrary::Load("Bad", error), nullptr);
    EXPECT_EQ(error.rfind("Sounds/Bad.json: wave: unknown waveform", 0), 0u) << error;
    EXPECT_TRUE(logs.lines().empty()) << "the content load reports its own problems";
    // Clip now has to read the mended file, which it would not do if the failed Load had left a
    // null entry behind.
    content.Write("Sounds/Bad.json", R"({"wave":"sine","frequency":220,"duration":0.1})");
    EXPECT_NE(SoundLibrary::Clip("Bad"), nullptr) << "a failure is not kept";
}

}  // namespace
