// The player's options in the preferences file: kept across a restart, clamped when set, and
// a bad stored value refused with a warning that names the file and the key, while every
// other option keeps its value.
#include "game/persistence/PlayerOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/SceneHarness.h"

namespace {

using engine::PlayerPrefs;

// Puts volumes, the scale and the switches behind one float interface, so a single table can drive
// them all. The fallback is what read returns when nothing is stored or the stored value is
// refused.
struct StoredOption {
    const char* key;
    std::function<float()> read;  // a switch reads as 0 or 1
    std::function<void(float)> write;
    float fallback;
};

const StoredOption kMusicOption{PlayerOptions::musicVolumeKey, &PlayerOptions::MusicVolume,
                                &PlayerOptions::SetMusicVolume, 1.f};
const StoredOption kEffectsOption{PlayerOptions::effectsVolumeKey, &PlayerOptions::EffectsVolume,
                                  &PlayerOptions::SetEffectsVolume, 1.f};
// A switch is adapted in both directions: on reads as 1, and writing anything but 0 turns it on.
const StoredOption kShakeOption{PlayerOptions::screenShakeKey,
                                [] { return PlayerOptions::ScreenShake() ? 1.f : 0.f; },
                                [](float on) { PlayerOptions::SetScreenShake(on != 0.f); }, 1.f};
const StoredOption kNumbersOption{PlayerOptions::damageNumbersKey,
                                  [] { return PlayerOptions::DamageNumbers() ? 1.f : 0.f; },
                                  [](float on) { PlayerOptions::SetDamageNumbers(on != 0.f); }, 1.f};
// Unlike the other switches this one is off by default, so a test that wants a changed value has
// to write 1 here and 0 there.
const StoredOption kFlashingOption{PlayerOptions::reducedFlashingKey,
                                   [] { return PlayerOptions::ReducedFlashing() ? 1.f : 0.f; },
                                   [](float on) { PlayerOptions::SetReducedFlashing(on != 0.f); }, 0.f};
const StoredOption kScaleOption{PlayerOptions::interfaceScaleKey, &PlayerOptions::InterfaceScale,
                                &PlayerOptions::SetInterfaceScale, 1.f};

struct StoredOptions : ::testing::Test {
    engine::testing::SceneHarness h;  // a fresh process with its own data folder

    // Returns the whole file as text, or an empty string if it cannot be opened.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Puts text on disk without going through the setters, which is how a value they would clamp
    // gets into the file. The temporary stream is closed before Reload runs, so the whole text is
    // there to be read.
    static void WritePrefs(const std::string& text) {
        std::ofstream(PlayerPrefs::FilePath()) << text;
        PlayerPrefs::Reload();
    }
    // What a restart of the game does to the preferences: written when it closes, read anew.
    static void Restart() {
        // ASSERT returns from this function on failure, so Reload does not go on to read a file
        // that was not written.
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reload();
    }
};

TEST_F(StoredOptions, EachOptionIsKeptInThePreferencesFileAcrossARestart) {
    struct Case {
        StoredOption option;
        float chosen;
    };
    // Every chosen value differs from its option's fallback, for example 0.3 against 1 and 1
    // against 0 for flashing. An option lost in the restart would read as its default and fail.
    const Case cases[] = {{kMusicOption, 0.3f},  {kEffectsOption, 0.55f}, {kShakeOption, 0.f},
                          {kNumbersOption, 0.f}, {kFlashingOption, 1.f},  {kScaleOption, 1.25f}};
    // All six are written before the one restart, so an option that overwrote another's key would
    // show up in the second loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option.key);
        EXPECT_FLOAT_EQ(c.option.read(), c.option.fallback) << "the default before any choice";
        c.option.write(c.chosen);
    }
    Restart();
    const std::string prefs = Read(PlayerPrefs::FilePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option.key);
        EXPECT_FLOAT_EQ(c.option.read(), c.chosen);
        EXPECT_NE(prefs.find(std::string("\"") + c.option.key + "\""), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(h.saveFolder() / "GameData.txt")) << "the save file is not touched";
    EXPECT_EQ(h.logs().lines().size(), 0u);
}

TEST_F(StoredOptions, SettersClampIntoTheRangeAndIgnoreWhatIsNoNumber) {
    struct Case {
        StoredOption option;
        float given;
        float kept;
    };
    // Volumes are held to 0 to 1 and the scale to 0.75 to 1.5, so a scale of 0.2 becomes 0.75 and
    // 3 becomes 1.5. NaN has no place in a range and leaves the default to be read.
    const Case cases[] = {
        {kMusicOption, 1.7f, 1.f},  {kMusicOption, -0.5f, 0.f},  {kEffectsOption, 4.f, 1.f},
        {kEffectsOption, 0.f, 0.f}, {kScaleOption, 0.2f, 0.75f}, {kScaleOption, 3.f, 1.5f},
        {kScaleOption, 1.1f, 1.1f}, {kScaleOption, NAN, 1.f},    {kMusicOption, NAN, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option.key) + " given " + std::to_string(c.given));
        // Needed for the NaN rows: the row before stores a scale of 1.1, and an ignored NaN would
        // leave that to be read instead of the default 1.
        PlayerPrefs::DeleteAll();
        c.option.write(c.given);
        EXPECT_FLOAT_EQ(c.option.read(), c.kept);
    }
}

TEST_F(StoredOptions, ABadStoredValueIsRefusedByNameAndTheOthersAreKept) {
    struct Case {
        StoredOption option;
        const char* stored;  // as written in the file
    };
    // A stored value out of range is refused, not clamped as a setter would do: a music volume of
    // -0.1 reads as the default 1, not 0, and a scale of 0.5 reads as 1, not 0.75. Switches take
    // only 0 or 1, so 2, 0.5 and -1 are refused as well.
    const Case cases[] = {
        {kMusicOption, "7"},         {kMusicOption, "-0.1"},  {kMusicOption, "\"loud\""},
        {kEffectsOption, "1.01"},    {kScaleOption, "0.5"},   {kScaleOption, "2"},
        {kScaleOption, "\"big\""},   {kShakeOption, "2"},     {kShakeOption, "0.5"},
        {kNumbersOption, "\"off\""}, {kFlashingOption, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option.key) + " = " + c.stored);
        h.logs().Clear();
        // A good value of another option stands beside the bad one.
        const char* otherKey =
            std::string(c.option.key) == kMusicOption.key ? kEffectsOption.key : kMusicOption.key;
        // The bad option stands beside two good entries, one of them a key that is not in the
        // option table, to show that refusing one value costs the others nothing.
        WritePrefs(std::string("{\"") + otherKey + "\": 0.25, \"VibrateOn\": 1, \"" + c.option.key +
                   "\": " + c.stored + "}");
        EXPECT_FLOAT_EQ(c.option.read(), c.option.fallback);
        // Must hold before front() is called below, as that is undefined on an empty list.
        ASSERT_EQ(h.logs().lines().size(), 1u);
        const std::string& line = h.logs().lines().front().text;
        EXPECT_EQ(h.logs().lines().front().level, engine::LogLevel::Warning);
        EXPECT_NE(line.find(PlayerPrefs::FilePath().string()), std::string::npos) << line;
        EXPECT_NE(line.find(std::string("\"") + c.option.key + "\""), std::string::npos) << line;
        EXPECT_NE(line.find(c.stored), std::string::npos) << "shows what it found: " << line;

        // The second read meets the same bad value and must fall back again without a second
        // warning.
        EXPECT_FLOAT_EQ(c.option.read(), c.option.fallback);
        EXPECT_EQ(h.logs().lines().size(), 1u) << "said once";
        // Saving after the refusal writes the preferences without the bad key, and reading them
        // anew shows what really reached the file.
        Restart();
        EXPECT_FALSE(PlayerPrefs::HasKey(c.option.key)) << "the next save leaves the bad value out";
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(otherKey), 0.25f);
        EXPECT_EQ(PlayerPrefs::GetInt("VibrateOn"), 1);
    }
}

TEST_F(StoredOptions, AChangeIsAnnouncedOnceAndARepeatNotAtAll) {
    int changes = 0;
    const engine::Connection counting = PlayerOptions::onChanged.Connect([&changes] { ++changes; });
    // The switch is on by default, so the first call is a change and the second a repeat.
    PlayerOptions::SetDamageNumbers(false);
    PlayerOptions::SetDamageNumbers(false);
    EXPECT_EQ(changes, 1);
    PlayerOptions::SetInterfaceScale(1.5f);
    PlayerOptions::SetInterfaceScale(9.f);  // clamps to the 1.5 stored already
    EXPECT_EQ(changes, 2);
    // The value read stays 1, yet this counts as a change because the key was not stored before. A
    // setter that compared only the values would skip it and leave the choice out of the file.
    PlayerOptions::SetMusicVolume(1.f);  // the default, now stored
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(PlayerPrefs::HasKey(PlayerOptions::musicVolumeKey));
}

}  // namespace
