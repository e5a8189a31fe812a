// How hits feel in the real main scene: the white flash of a hit enemy and of the hurt hero
// (over game time, held by a pause, silenced with flashes off), the red edge while the
// hero's health is low, the still moment between the killing blow and game over, and the
// warning before a boss.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Zoomby.h"
#include "game/feedback/BossWarning.h"
#include "game/feedback/DeathFreeze.h"
#include "game/feedback/HitFlash.h"
#include "game/feedback/LowHealthEdge.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/persistence/PlayerOptions.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/scenes/MainScene.h"
#include "game/waves/WaveManager.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

struct HitFeel : ::testing::Test {
    engine::testing::SceneHarness h;
    engine::testing::UiDriver driver{h.engine()};

    HitFeel() {
        EXPECT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
    }
    ~HitFeel() override {
        engine::Time::SetTimeScale(1.f);
        PlayerOptions::SetReducedFlashing(false);
    }
    void StartRun() {
        EXPECT_TRUE(MainSceneStart::BeginRun(driver));
        h.Step();
    }
    static GameManager& game() { return *GameManager::instance; }
    static PlayerHealth& health() { return *Player::instance->GetComponent<PlayerHealth>(); }
    static float heroFlash() { return Player::instance->playerRenderer->flash; }
    UIManager& ui() { return *h.scene().FindObjectOfType<UIManager>(); }
    LowHealthEdge& edge() { return *h.scene().FindObjectOfType<LowHealthEdge>(); }
    // Brings the health down to this share of its maximum (no armor at the start).
    static void HurtTo(float share) {
        const float target = share * health().maxHealth();
        Player::instance->TakeDamage(static_cast<int>(health().health() - target));
    }
    // An enemy whose body shows and that a hit of 1 does not kill.
    Enemy* ShownEnemy() {
        for (Enemy* enemy : h.scene().FindObjectsOfType<Enemy>()) {
            if (enemy->renderer && enemy->renderer->enabled() && enemy->health() > 1) return enemy;
        }
        return nullptr;
    }
};

TEST_F(HitFeel, TheHerosFlashFadesOverGameTimeAndAPauseHoldsIt) {
    StartRun();
    EXPECT_EQ(heroFlash(), 0.f);
    Player::instance->TakeDamage(1);
    EXPECT_EQ(heroFlash(), 1.f) << "white at once";
    h.Step(3);
    const float fading = heroFlash();
    EXPECT_GT(fading, 0.f);
    EXPECT_LT(fading, 1.f);

    game().PauseButtonCallback();
    h.StepSeconds(1.f);
    EXPECT_EQ(heroFlash(), fading) << "held by the pause";
    game().ResumeButtonCallback();
    h.StepSeconds(HitFlash::kDuration);
    EXPECT_EQ(heroFlash(), 0.f) << "gone once its game time has passed";
}

TEST_F(HitFeel, HitsFlashTheEnemyAndTheHeroUnlessFlashesAreOff) {
    StartRun();
    h.StepSeconds(6.f);  // the first enemies have come
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "flashes on" : "flashes off");
        PlayerOptions::SetReducedFlashing(!on);
        h.StepSeconds(HitFlash::kDuration);
        Enemy* enemy = ShownEnemy();
        ASSERT_NE(enemy, nullptr);
        enemy->TakeDamage(1, false);
        Player::instance->TakeDamage(1);
        EXPECT_EQ(enemy->renderer->flash, on ? 1.f : 0.f);
        EXPECT_EQ(heroFlash(), on ? 1.f : 0.f);
        const engine::Ref<Enemy> hit(enemy);
        h.Step();
        if (hit) {
            EXPECT_EQ(hit->renderer->flash > 0.f, on);
        }
    }
}

// In the run the hero's weapons strike the crowd: a flash that showed nothing over a whole
// frame sleeps out of the Update pass, and every flash showing sits in it.
TEST_F(HitFeel, EnemyFlashesSleepBetweenHits) {
    StartRun();
    h.StepSeconds(6.f);                                     // the first enemies have come
    std::map<const HitFlash*, engine::Ref<HitFlash>> idle;  // idle and on at the last frame's end
    int sleeping = 0, showing = 0;
    for (int frame = 0; frame < 240; ++frame) {
        h.Step();
        std::map<const HitFlash*, engine::Ref<HitFlash>> nowIdle;
        for (Enemy* enemy : h.scene().FindObjectsOfType<Enemy>()) {
            auto* flash = enemy->GetComponent<HitFlash>();
            ASSERT_NE(flash, nullptr);
            if (!flash->isActiveAndEnabled()) continue;
            if (enemy->renderer->flash > 0.f) {
                EXPECT_FALSE(flash->IsUpdateAsleep());
                ++showing;
                continue;
            }
            const auto before = idle.find(flash);
            if (before != idle.end() && before->second == flash) {
                EXPECT_TRUE(flash->IsUpdateAsleep());
                ++sleeping;
            }
            nowIdle.emplace(flash, *flash);
        }
        idle.swap(nowIdle);
    }
    EXPECT_GT(showing, 0);
    EXPECT_GT(sleeping, 0);
}

TEST_F(HitFeel, TheEdgeGlowsRedWhileHealthIsLowPulsingOnlyWithFlashesOn) {
    StartRun();
    const auto alphas = [&](float seconds) {
        float lo = 1.f, hi = 0.f;
        for (float t = 0.f; t < seconds; t += 1.f / 60.f) {
            h.Step();
            lo = std::min(lo, edge().edge->color.a);
            hi = std::max(hi, edge().edge->color.a);
        }
        return std::pair(lo, hi);
    };
    HurtTo(0.5f);
    EXPECT_EQ(alphas(1.f).second, 0.f) << "half the health is not low";

    HurtTo(0.2f);
    auto [lo, hi] = alphas(LowHealthEdge::kPulseSeconds);
    EXPECT_NEAR(lo, LowHealthEdge::kDimAlpha, 0.02f);
    EXPECT_NEAR(hi, LowHealthEdge::kBrightAlpha, 0.02f);

    game().PauseButtonCallback();
    h.Step();
    std::tie(lo, hi) = alphas(0.5f);
    EXPECT_EQ(lo, hi) << "the pulse holds in a pause";
    game().ResumeButtonCallback();

    PlayerOptions::SetReducedFlashing(true);
    std::tie(lo, hi) = alphas(LowHealthEdge::kPulseSeconds);
    EXPECT_EQ(lo, LowHealthEdge::kDimAlpha) << "steady, without the pulse";
    EXPECT_EQ(hi, LowHealthEdge::kDimAlpha);
}

TEST_F(HitFeel, TheKillingBlowHoldsTheGameStillBeforeGameOver) {
    StartRun();
    Player::instance->TakeDamage(100000);
    const auto over = [&] { return ui().gameoverPanel->activeSelf(); };
    EXPECT_FALSE(over());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_EQ(heroFlash(), 1.f) << "the blow's flash is held";

    h.StepSeconds(DeathFreeze::kSeconds * 0.5f);
    EXPECT_FALSE(over());
    // A pause within the moment stops its clock; the resume keeps the game still.
    game().PauseButtonCallback();
    h.StepSeconds(DeathFreeze::kSeconds * 2.f);
    EXPECT_FALSE(over());
    game().ResumeButtonCallback();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    h.StepSeconds(DeathFreeze::kSeconds * 0.3f);
    EXPECT_FALSE(over());

    h.StepSeconds(DeathFreeze::kSeconds * 0.3f);
    EXPECT_TRUE(over());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(HitFeel, ABossIsAnnouncedBeforeItSpawnsUntilItsBodyShows) {
    // The first wave brings the boss of the tenth, due 9 s in.
    auto& waves = *h.scene().FindObjectOfType<WaveManager>();
    const auto boss = std::ranges::find_if(waves.waves, [](const Wave& wave) {
        return std::ranges::any_of(wave.segments, [](const WaveSegment& s) { return s.boss; });
    });
    ASSERT_NE(boss, waves.waves.end());
    WaveSegment segment = *std::ranges::find_if(boss->segments, [](const WaveSegment& s) { return s.boss; });
    segment.tStartEnd.x = 9.f / waves.waveDuration * 100.f;
    waves.waves.front().segments = {segment};
    auto& warning = *h.scene().FindObjectOfType<BossWarning>();
    const auto bosses = [&] { return h.scene().FindObjectsOfType<Zoomby>().size(); };
    StartRun();

    h.StepSeconds(9.f - BossWarning::kLeadSeconds - 0.2f);
    EXPECT_FALSE(warning.isShown()) << "too early";
    h.StepSeconds(0.4f);
    EXPECT_TRUE(warning.isShown());
    EXPECT_TRUE(warning.banner->activeInHierarchy());
    EXPECT_EQ(bosses(), 0u) << "warned before the boss spawns";

    h.StepSeconds(BossWarning::kLeadSeconds);
    ASSERT_EQ(bosses(), 1u);
    EXPECT_TRUE(warning.isShown()) << "through the spawn marker";
    const Zoomby& zoomby = *h.scene().FindObjectOfType<Zoomby>();
    for (int frame = 0; frame < 600 && !zoomby.renderer->enabled(); ++frame) h.Step();
    ASSERT_TRUE(zoomby.renderer->enabled());
    h.Step();
    EXPECT_FALSE(warning.isShown());
    EXPECT_FALSE(warning.banner->activeSelf());
}

}  // namespace
