// The bot plays the real main scene through the event system, as a person's taps would.
#include "app/AutoplayBot.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "game/characters/CharacterSelectionManager.h"
#include "game/content/ResourcesManager.h"
#include "game/drops/CurrencyManager.h"
#include "game/flow/SplashSceneManager.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/SplashScene.h"
#include "game/stats/CharacterDataSO.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

struct Autoplay : ::testing::Test {
    engine::testing::SceneHarness h{7};
    void SetUp() override {
        engine::Input::Reset();
        ASSERT_TRUE(MainSceneStart::Load(h));
    }
    // Frames as the app runs them: the bot feeds input, then the engine runs.
    void Play(AutoplayBot& bot, int frames) {
        for (int i = 0; i < frames && !bot.finished(); ++i) {
            engine::Input::BeginFrame();
            bot.BeforeFrame();
            h.engine().RunFrame(1.f / 60.f);
        }
    }
};

TEST_F(Autoplay, PlaysFromTheMenuIntoTheNextWaveOrToTheEndOfTheRun) {
    AutoplayBot bot(h.engine(), 1);
    Play(bot, 60 * 90);
    EXPECT_FALSE(bot.stuck()) << bot.Summary();
    EXPECT_GE(h.logs().Count("Game state: WEAPONSELECTION"), 1);
    // Either it survived the first wave and started the second, or it died and went back
    // to the menu, which ends its one run.
    EXPECT_TRUE(h.logs().Count("Game state: GAME") >= 2 || bot.finished()) << bot.Summary();
    // Every shop visit is used: something bought, rerolled, merged, recycled, locked or watched.
    const AutoplayShopper& shopper = bot.shopper();
    EXPECT_EQ(shopper.visits(), h.logs().Count("Game state: SHOP")) << bot.Summary();
    EXPECT_EQ(shopper.visitsShopped(), shopper.visits()) << bot.Summary();
    EXPECT_NE(bot.Summary().find(std::to_string(shopper.purchases()) + " purchase(s)"), std::string::npos);
    for (const engine::LogLine& line : h.logs().lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

TEST_F(Autoplay, StuckScreenIsReportedAsAnError) {
    AutoplayBot bot(h.engine(), 1);
    // Hide every button of the menu: nothing can be tapped, so the bot must give up.
    h.Step(2);
    engine::GameObject* play = nullptr;
    for (engine::Button* b : h.scene().FindObjectsOfType<engine::Button>()) {
        if (b->gameObject().name() == "PlayButton") play = &b->gameObject();
    }
    ASSERT_NE(play, nullptr);
    play->SetActive(false);
    Play(bot, 60 * 40);
    EXPECT_TRUE(bot.stuck());
    EXPECT_TRUE(bot.finished());
    EXPECT_EQ(h.logs().Count("Autoplay: stuck on the menu screen"), 1);
}

// Asked for a character, the bot chooses it on the menu (buying it with the first start's
// gems) and the run plays it; one it cannot play stops the bot with the reason.
TEST_F(Autoplay, PlaysTheCharacterAskedForOrSaysWhyItCannot) {
    const auto& characters = ResourcesManager::Characters();
    ASSERT_GE(characters.size(), 2u);
    ASSERT_LE(characters[1]->PurchasePrice(), CurrencyManager::kStartingGift);
    const int past = static_cast<int>(characters.size()) + 1;
    AutoplayBot missing(h.engine(), 1, past);
    Play(missing, 60);
    EXPECT_TRUE(missing.finished());
    EXPECT_EQ(h.logs().Count("Autoplay: there is no character " + std::to_string(past) + " (the menu has " +
                             std::to_string(characters.size()) + ")"),
              1);

    AutoplayBot second(h.engine(), 1, 2);
    Play(second, 60 * 6);
    EXPECT_FALSE(second.stuck()) << second.Summary();
    const auto* selection = h.scene().FindObjectOfType<CharacterSelectionManager>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->LastSelectedCharacterIndex(), 1);
    EXPECT_GE(h.logs().Count("Game state: WEAPONSELECTION"), 1) << "Play was tapped after the choice";
}

// A first start, as the game makes it: the bot accepts the privacy consent, waits out the
// loading screen and starts a run from the menu.
TEST_F(Autoplay, AcceptsTheConsentOfAFirstStartAndGoesOnToTheRun) {
    h.engine().sceneManager().Register(SplashScene::kBuildIndex, SplashScene::kName, SplashScene::Build);
    ASSERT_TRUE(h.engine().sceneManager().LoadSceneImmediately(SplashScene::kBuildIndex));
    AutoplayBot bot(h.engine(), 1);
    Play(bot, 60 * 8);
    EXPECT_FALSE(bot.stuck()) << bot.Summary();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SplashSceneManager::PrivacyPolicy), 1);
    EXPECT_GE(h.logs().Count("Game state: WEAPONSELECTION"), 1) << "the menu's Play was tapped";
}

}  // namespace
