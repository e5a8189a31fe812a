// The settings panel of the real main scene, pressed the way a player taps it: the two
// sound switches with their save entries and events, the vibration switch in the player
// preferences, and the links.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/audio/AudioManager.h"
#include "game/flow/ExternalLinks.h"
#include "game/menu/SettingsManager.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SavedValueCodec.h"
#include "game/scenes/MainScene.h"
#include "game/widgets/UiTheme.h"
#include "tests/game/persistence/SaveFolder.h"

namespace {

using engine::UiAutomation;

// Loads the real main scene for each test and gives access to it from three sides: taps through
// the driver, the state of the controls and the audio, and the save file on disk.
struct SettingsPanel : ::testing::Test {
    engine::testing::SceneHarness h;
    engine::testing::UiDriver driver{h.engine()};
    // Built from the harness's save folder and therefore declared after h.
    SaveFolder folder{h.saveFolder()};

    void SetUp() override {
        engine::Input::Reset();
        engine::Canvas::SetScreenSize(1280, 720);
        // Opened addresses are recorded in a static list that the link test reads, so what an
        // earlier test left there is cleared too.
        engine::Application::SetRecordOpenedURLs(true);
        engine::Application::ClearOpenedURLs();
        h.engine().sceneManager().Register(MainScene::kBuildIndex, MainScene::kName, MainScene::Build);
        LoadMainScene();
    }
    // Also serves as the next start of the game: a second call builds the scene again over the
    // same save folder.
    void LoadMainScene() {
        ASSERT_TRUE(h.engine().sceneManager().LoadSceneImmediately(MainScene::kBuildIndex));
        h.Step(2);
    }
    void Open() { Click("SettingsButton"); }
    // A missing button is a fatal failure, but it ends this helper only and the calling test goes
    // on.
    void Click(const std::string& name) {
        ASSERT_TRUE(driver.ClickButton(name)) << "no active button " << name;
    }

    // Looks for an active button first and then for a hidden one, so a label or colour can be read
    // whether or not its panel is open.
    engine::Button& Control(const std::string& name) {
        engine::Button* button = UiAutomation::FindActiveButton(h.scene(), name);
        if (!button) button = FindInactive(name);
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }
    // The true includes inactive objects. The first button with that name wins, and null means
    // there is none.
    engine::Button* FindInactive(const std::string& name) {
        for (engine::Button* b : h.scene().FindObjectsOfType<engine::Button>(true)) {
            if (b->gameObject().name() == name) return b;
        }
        return nullptr;
    }
    std::string Label(const std::string& name) {
        return Control(name).GetComponentInChildren<engine::Text>(true)->text;
    }
    engine::Color Colour(const std::string& name) {
        return Control(name).GetComponent<engine::Image>()->color;
    }

    // The value under the full key in the save file on disk, if the file holds one.
    std::optional<bool> Stored(const std::string& key) const {
        std::string error;
        const std::optional<GameData> data = GameData::FromFileText(folder.ReadSaveFile(), error);
        std::string type;
        std::string text;
        // An unreadable file, a missing key, an undecodable entry and a value that is no bool all
        // end as nullopt. That keeps a stored OFF apart from nothing stored: comparing with false
        // succeeds only if the file really holds false.
        if (!data || !data->TryGetValue(key, type, text)) return std::nullopt;
        const std::optional<SavedValue> value = SavedValueCodec::Decode(type, text);
        if (!value || !std::holds_alternative<bool>(*value)) return std::nullopt;
        return std::get<bool>(*value);
    }
    AudioManager& audio() { return *AudioManager::instance; }
    engine::AudioSource& music() { return *audio().BG_music; }
};

// Covers the defaults: both switches read ON without an entry of their own in the save file.
TEST_F(SettingsPanel, AFirstStartHasBothSoundsOnTheMusicPlayingAndNothingStored) {
    Open();
    for (const char* name : {"SfxButton", "MusicButton"}) {
        EXPECT_EQ(Label(name), "ON") << name;
        EXPECT_EQ(Colour(name), UiTheme::positive) << name;
    }
    EXPECT_TRUE(audio().IsSFXOn());
    EXPECT_TRUE(audio().IsMusicOn());
    EXPECT_TRUE(music().isPlaying());
    const std::string file = folder.ReadSaveFile();
    // Finding the currency entry proves that the file was written, and only then do the two
    // missing sound keys mean anything.
    EXPECT_NE(file.find("CurrencyManager_PremiumCurrency"), std::string::npos)
        << "the file is written: " << file;
    EXPECT_EQ(file.find("SettingsManager_sfx"), std::string::npos) << file;
    EXPECT_EQ(file.find("SettingsManager_music"), std::string::npos) << file;
}

// Ties a switch to the three places where a press must show: its key in the save file, its static
// event, and the AudioManager getter that tells whether the sound is on.
struct SoundSwitch {
    const char* button;
    const char* key;
    engine::Event<bool>* event;
    bool (AudioManager::*heard)() const;
};

// Takes the parameter through WithParamInterface because SettingsPanel already derives from Test;
// TestWithParam would bring in that base a second time.
struct SoundSwitchPresses : SettingsPanel, ::testing::WithParamInterface<SoundSwitch> {};

TEST_P(SoundSwitchPresses, EachPressFlipsTheSwitchStoresItAndAnnouncesIt) {
    const SoundSwitch& s = GetParam();
    std::vector<bool> announced;
    // Connected after the scene has loaded but before the panel opens, so an announcement made by
    // merely opening it would be caught as an extra entry.
    const engine::Connection listen = s.event->Connect([&](bool on) { announced.push_back(on); });
    Open();

    Click(s.button);
    EXPECT_EQ(Label(s.button), "OFF");
    EXPECT_EQ(Colour(s.button), UiTheme::muted);
    EXPECT_EQ(Stored(s.key), false);
    // Comparing the whole list checks the count as well as the value: one press, one announcement.
    EXPECT_EQ(announced, std::vector<bool>{false});
    // Calls the getter of this case through its member pointer on the current AudioManager.
    EXPECT_FALSE((audio().*s.heard)());

    Click(s.button);
    EXPECT_EQ(Label(s.button), "ON");
    EXPECT_EQ(Colour(s.button), UiTheme::positive);
    EXPECT_EQ(Stored(s.key), true);
    EXPECT_EQ(announced, (std::vector<bool>{false, true}));
    EXPECT_TRUE((audio().*s.heard)());
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SoundSwitchPresses,
    ::testing::Values(SoundSwitch{"SfxButton", "SettingsManager_sfx", &SettingsManager::onSFXStateChanged,
                                  &AudioManager::IsSFXOn},
                      SoundSwitch{"MusicButton", "SettingsManager_music",
                                  &SettingsManager::onMusicStateChanged, &AudioManager::IsMusicOn}),
    [](const auto& param) { return std::string(param.param.button); });

// Only the music is switched off, so the reload has to bring back one switch OFF and the other ON.
// The last press starts from the stored OFF and must make the music play again.
TEST_F(SettingsPanel, TheMusicStopsAndStartsWithItsSwitchAndStaysOffInTheNextRun) {
    Open();
    Click("MusicButton");
    EXPECT_FALSE(music().isPlaying());
    EXPECT_TRUE(audio().IsSFXOn()) << "the other switch is left alone";

    LoadMainScene();  // the next start reads the stored OFF
    Open();
    EXPECT_EQ(Label("MusicButton"), "OFF");
    EXPECT_EQ(Label("SfxButton"), "ON");
    EXPECT_FALSE(audio().IsMusicOn());
    EXPECT_FALSE(music().isPlaying());
    Click("MusicButton");
    EXPECT_TRUE(music().isPlaying());
}

// The stored number is the reverse of the label: 1 stands for OFF and 0 for ON, so a missing key
// and a stored 0 show the same ON.
TEST_F(SettingsPanel, VibrationStoresOneWhenItShowsOffAndZeroWhenItShowsOn) {
    struct Press {
        int stored;
        const char* label;
        engine::Color colour;
    };
    // The third press repeats the first, which shows that the switch goes on alternating after a
    // full round.
    const Press presses[] = {
        {1, "OFF", UiTheme::muted}, {0, "ON", UiTheme::positive}, {1, "OFF", UiTheme::muted}};
    Open();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SettingsManager::vibrateKey));
    EXPECT_EQ(Label("VibrationButton"), "ON") << "no preference yet reads as the ON side";
    for (const Press& p : presses) {
        Click("VibrationButton");
        // The fallback of -1 is neither of the stored values, so a key that was not written fails
        // the check instead of passing as 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(SettingsManager::vibrateKey, -1), p.stored);
        EXPECT_EQ(Label("VibrationButton"), p.label);
        EXPECT_EQ(Colour("VibrationButton"), p.colour);
    }
}

TEST_F(SettingsPanel, TheLinksOpenTheWebSiteAndAHelpMailAndCreditsOpensNoAddress) {
    struct Link {
        const char* button;
        std::string url;
    };
    // The mail's subject and body are spelled out in escaped form: %20 is a space and %21 the
    // exclamation mark.
    const Link links[] = {
        {"WebsiteButton", ExternalLinks::WebsiteUrl()},
        {"HelpMailButton", "mailto:" + ExternalLinks::SupportEmail() +
                               "?subject=Help&body=Hey%20%21%20I%20need%20help%20with%20this...."},
    };
    Open();
    for (const Link& link : links) {
        // Cleared before each click, so the list must hold exactly the one address of this button.
        engine::Application::ClearOpenedURLs();
        Click(link.button);
        EXPECT_EQ(engine::Application::OpenedURLs(), std::vector<std::string>{link.url}) << link.button;
    }
    engine::Application::ClearOpenedURLs();
    Click("CreditsButton");
    EXPECT_TRUE(engine::Application::OpenedURLs().empty());
    EXPECT_TRUE(UiAutomation::FindActiveObject(h.scene(), "SettingsPanel")) << "the panel stays";
    EXPECT_TRUE(UiAutomation::FindActiveObject(h.scene(), "CreditsPanel")) << "the credits open over it";
    // The credits lie over the settings, so they are closed first to free the settings' own close
    // button.
    Click("CloseCreditsButton");
    Click("CloseSettingsButton");
    EXPECT_FALSE(UiAutomation::FindActiveObject(h.scene(), "SettingsPanel"));
}

// Works byte by byte. A space gives %20, a plus sign %2b, and a percent sign %25, so text that
// already holds one survives unescaping. The two UTF-8 bytes of an accented letter become two
// escapes, %c3%a9.
TEST(MyEscapeURL, EscapesTheReservedBytesInLowerCaseHexAndSpacesAsPercentTwenty) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    // The cases also fix what stays as it is: letters, digits, and - . _ ~ ( ) *. The exclamation
    // mark is not among them and becomes %21. Control characters are escaped with two digits, a
    // newline as %0a, and empty text stays empty.
    const Case cases[] = {
        {"Hey ! I need help with this....", "Hey%20%21%20I%20need%20help%20with%20this...."},
        {"Help", "Help"},
        {"a+b c", "a%2bb%20c"},
        {"50% off", "50%25%20off"},
        {"!\"#$%&'+,/:;<=>?@[\\]^`{|}",
         "%21%22%23%24%25%26%27%2b%2c%2f%3a%3b%3c%3d%3e%3f%40%5b%5c%5d%5e%60%7b%7c%7d"},
        {"AZaz09-._~()*", "AZaz09-._~()*"},
        {"caf\xc3\xa9\n\t\x7f", "caf%c3%a9%0a%09%7f"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SettingsManager::MyEscapeURL(c.text), c.escaped) << c.text;
}

}  // namespace
