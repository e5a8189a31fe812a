// Every option of the settings panel, chosen with the panel's own controls in the real main
// scene, is shown and in force at once and again after a restart of the game: the preferences
// written, read anew and the scene built again. Each case first shows that its check fails
// on the default.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/audio/AudioManager.h"
#include "game/enemies/Enemy.h"
#include "game/feedback/DamageText.h"
#include "game/menu/OptionsPanel.h"
#include "game/persistence/PlayerOptions.h"
#include "game/scenes/MainScene.h"
#include "game/weapons/RangeWeapon.h"

namespace {

using engine::UiAutomation;
using engine::testing::UiDriver;

// Declared ahead because the two types need each other: a case's functions take the fixture, and
// the fixture's base class takes the case as its parameter.
struct OptionsAfterRestart;

// One row of the table. inForce runs three times in a test: on the default, where it must be
// false, right after the choice, and after the restart. It may change the scene, for instance by
// starting a run, so nothing after it may count on an untouched one.
struct OptionCase {
    const char* name;
    std::function<void(OptionsAfterRestart&)> choose;  // on the open settings panel
    const char* shownBy;                               // the object whose text shows the choice
    const char* shown;
    std::function<bool(OptionsAfterRestart&)> inForce;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const OptionCase& c, std::ostream* out) { *out << c.name; }

struct OptionsAfterRestart : ::testing::TestWithParam<OptionCase> {
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    engine::testing::SceneHarness h;
    // Must stay below h, since members are built in order of declaration and the driver needs the
    // engine.
    UiDriver driver{h.engine()};

    OptionsAfterRestart() {
        engine::Canvas::SetScreenSize(kWidth, kHeight);
        h.engine().sceneManager().Register(MainScene::kBuildIndex, MainScene::kName, MainScene::Build);
        Load();
    }
    // The assertion sits in a void helper because a fatal one cannot stand in a constructor; on
    // failure it leaves this helper only.
    void Load() {
        ASSERT_TRUE(h.engine().sceneManager().LoadSceneImmediately(MainScene::kBuildIndex));
        h.Step(2);
    }
    // The game closes (the preferences are written) and starts again.
    void Restart() {
        // Saving comes first, as Reload takes what was written. The mixer is static and would
        // carry the chosen volume into the new scene, so it is reset: a volume found afterwards
        // must have come from the preferences.
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        engine::PlayerPrefs::Reload();
        engine::AudioMixer::Reset();
        Load();
    }
    // Sees active objects only, so a control of the settings can be found just while its panel is
    // open.
    engine::GameObject& Find(const char* name) {
        engine::GameObject* found = UiAutomation::FindActiveObject(h.scene(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // The true also admits texts on inactive children. An object without any text gives an empty
    // string, which then fails the comparison with the shown value.
    std::string TextOf(const char* name) {
        const auto* text = Find(name).GetComponentInChildren<engine::Text>(true);
        return text ? text->text : "";
    }
    // A tap on the slider at that share of its length.
    void SlideTo(const char* slider, float share) {
        const auto& rect = *Find(slider).GetComponent<engine::RectTransform>();
        // A share of 0.3 on a slider from x 100 with width 200 taps at x 160, halfway up its
        // height.
        const engine::Rect bounds = rect.GetWorldBounds();
        driver.ClickAt({bounds.x + share * bounds.width, bounds.y + bounds.height / 2.f});
    }
    bool Click(const char* button) { return driver.ClickButton(button); }
    // Walks from the start menu through the weapon choice into a run; the settings must be closed
    // first.
    void StartRun() {
        EXPECT_TRUE(Click("PlayButton"));
        EXPECT_TRUE(Click("WeaponCard1"));
        EXPECT_TRUE(Click("StartButton"));
    }
    const engine::AudioSource& Music() { return *AudioManager::instance->BG_music; }
    float CanvasScale() { return h.scene().FindObjectOfType<engine::Canvas>()->scaleFactor(); }
    // The scale the canvas has at this window size before the player's own factor, so 125 % must
    // show as 1.25 times it.
    static float BaseScale() { return engine::Canvas::ScaleFor(kWidth, kHeight, 0.5f); }
};

// Each choice has to differ from its default, or the test's first expectation fails.
const OptionCase kOptionCases[] = {
    {"MusicVolume", [](OptionsAfterRestart& t) { t.SlideTo("MusicVolumeSlider", 0.3f); },
     "MusicVolumeSliderText", "30 %",
     [](OptionsAfterRestart& t) {
         // Checks the group's volume and also that the playing source is scaled by it. The
         // tolerance takes up the rounding of the tapped position.
         return std::abs(engine::AudioMixer::Volume(engine::AudioGroup::Music) - 0.3f) < 1e-4f &&
                std::abs(t.Music().effectiveVolume() - t.Music().volume * 0.3f) < 1e-4f;
     }},
    {"EffectsVolume", [](OptionsAfterRestart& t) { t.SlideTo("EffectsVolumeSlider", 0.6f); },
     "EffectsVolumeSliderText", "60 %",
     [](OptionsAfterRestart&) {
         return std::abs(engine::AudioMixer::Volume(engine::AudioGroup::Effects) - 0.6f) < 1e-4f;
     }},
    {"ScreenShake", [](OptionsAfterRestart& t) { t.Click("ScreenShakeButton"); }, "ScreenShakeButton", "OFF",
     [](OptionsAfterRestart& t) {
         // Shake is tried in a run: a shot is announced, three frames pass, and the camera must
         // still stand exactly at its origin.
         t.StartRun();
         RangeWeapon::onBulletShot.Invoke();
         t.h.Step(3);
         auto* camera = t.h.scene().FindObjectOfType<engine::Camera>();
         return camera->transform().localPosition() == engine::Vector3(0.f);
     }},
    {"DamageNumbers", [](OptionsAfterRestart& t) { t.Click("DamageNumbersButton"); }, "DamageNumbersButton",
     "OFF",
     [](OptionsAfterRestart& t) {
         // Announces a hit without an enemy; with the numbers off, no DamageText may exist a frame
         // later.
         Enemy::onDamageTaken.Invoke(12, engine::Vector2(1.f, 1.f), true);
         t.h.Step();
         return t.h.scene().FindObjectsOfType<DamageText>().empty();
     }},
    {"ReducedFlashing", [](OptionsAfterRestart& t) { t.Click("ReducedFlashingButton"); },
     "ReducedFlashingButton", "ON", [](OptionsAfterRestart&) { return PlayerOptions::ReducedFlashing(); }},
    {"InterfaceScale", [](OptionsAfterRestart& t) { t.Click("LargerInterfaceButton"); }, "InterfaceSizeText",
     "125 %",
     [](OptionsAfterRestart& t) { return std::abs(t.CanvasScale() - 1.25f * t.BaseScale()) < 1e-4f; }},
};

TEST_P(OptionsAfterRestart, IsShownAndInForce) {
    const OptionCase& c = GetParam();
    EXPECT_FALSE(c.inForce(*this)) << "the default is in force before the choice";
    // The check on the default may have started a run or left a damage number, so the scene is
    // built afresh before the settings are opened.
    Load();
    ASSERT_TRUE(Click("SettingsButton"));
    c.choose(*this);
    EXPECT_EQ(TextOf(c.shownBy), c.shown) << "shown at once";
    ASSERT_TRUE(Click("CloseSettingsButton"));
    EXPECT_TRUE(c.inForce(*this)) << "in force at once";

    Restart();
    ASSERT_TRUE(Click("SettingsButton"));
    EXPECT_EQ(TextOf(c.shownBy), c.shown);
    ASSERT_TRUE(Click("CloseSettingsButton"));
    EXPECT_TRUE(c.inForce(*this));
    // The logs are counted over the whole test, both scene loads and the restart included.
    EXPECT_EQ(h.logs().CountAtLevel(engine::LogLevel::Warning), 0);
    EXPECT_EQ(h.logs().CountAtLevel(engine::LogLevel::Error), 0);
}

// Names each test after its option; GoogleTest wants these names unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachOption, OptionsAfterRestart, ::testing::ValuesIn(kOptionCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(InterfaceSize, StepsLandOnTheQuartersFromAnyStoredScale) {
    const struct {
        float from;
        int direction;
        float to;
    } cases[] = {
        {1.f, 1, 1.25f},    {1.f, -1, 0.75f},   {1.1f, 1, 1.25f}, {1.1f, -1, 1.f},
        {0.76f, -1, 0.75f}, {1.2499f, 1, 1.5f}, {1.5f, 1, 1.75f}, {1.5f, -1, 1.25f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(OptionsPanel::StepFrom(c.from, c.direction), c.to) << c.from << " by " << c.direction;
    }
}

}  // namespace
