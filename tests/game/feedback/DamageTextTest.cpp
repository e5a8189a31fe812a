/*
 * Raises the static hit and dodge events and checks the texts that the manager takes from its pool
 * in answer. A text appears 1.5 units above the given point, plays its animation for one second of
 * game time and then goes back to the pool for the next hit. The tests therefore raise an event,
 * step the harness to just before or just after that second, and count the visible texts or the
 * pool's contents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/SceneHarness.h"
#include "game/enemies/Enemy.h"
#include "game/feedback/DamageText.h"
#include "game/feedback/DamageTextManager.h"
#include "game/feedback/FeedbackBuilder.h"
#include "game/player/PlayerHealth.h"

namespace {

using engine::Vector2;

// A damage text manager with the game's text template, past its first frame.
struct DamageTexts : ::testing::Test {
    engine::testing::SceneHarness h;
    DamageTextManager* manager = nullptr;

    DamageTexts() {
        manager = &h.scene().CreateGameObject("DamageTextManager").AddComponent<DamageTextManager>();
        manager->damageTextPrefab = FeedbackBuilder::DamageTextPrefab();
        h.Step();
    }
    // The time scale is global and outlives the test. Restoring it here also covers the pause test
    // when an assertion ends it before it resumes.
    ~DamageTexts() override { engine::Time::SetTimeScale(1.f); }

    // A released text stays in the pool as an inactive object, so only those active in the
    // hierarchy count as shown.
    std::vector<DamageText*> Shown() {
        std::vector<DamageText*> shown;
        for (DamageText* text : h.scene().FindObjectsOfType<DamageText>()) {
            if (text->gameObject().activeInHierarchy()) shown.push_back(text);
        }
        return shown;
    }
    // Rounds instead of truncating: a channel stored as 4 / 255 may come back as slightly less
    // than 4, and a plain cast would make that 3.
    static int Byte(float channel) { return static_cast<int>(std::lround(channel * 255.f)); }
};

TEST_F(DamageTexts, HitsAndDodgesShowTheirTextAboveInItsColour) {
    struct Case {
        const char* what;
        bool dodge;
        int damage;
        bool critical;
        Vector2 at;
        std::string text;
        int red, green, blue;
    };
    const Case cases[] = {
        {"a critical hit of 12 in the critical yellow", false, 12, true, {2.f, -3.f}, "12", 255, 235, 4},
        {"a normal hit in white", false, 7, false, {-4.f, 1.f}, "7", 255, 255, 255},
        {"damage 0 still shows its number", false, 0, false, {0.f, 0.f}, "0", 255, 255, 255},
        {"a dodge above the player, in white", true, 0, false, {1.f, 2.f}, "Dodged", 255, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.dodge) {
            PlayerHealth::onAttackDodged.Invoke(c.at);
        } else {
            Enemy::onDamageTaken.Invoke(c.damage, c.at, c.critical);
        }
        std::vector<DamageText*> shown = Shown();
        ASSERT_EQ(shown.size(), 1u);
        const DamageText& text = *shown.front();
        EXPECT_EQ(text.damageText->text, c.text);
        EXPECT_EQ(Byte(text.damageText->color.r), c.red);
        EXPECT_EQ(Byte(text.damageText->color.g), c.green);
        EXPECT_EQ(Byte(text.damageText->color.b), c.blue);
        EXPECT_FLOAT_EQ(text.transform().position().x, c.at.x);
        EXPECT_FLOAT_EQ(text.transform().position().y, c.at.y + 1.5f);
        EXPECT_TRUE(text.animator->IsInState(DamageText::animateState));
        // Steps just past the text's second, so the pool has it back before the next case. Without
        // this wait the next event would need a second text, and both the count of one shown and
        // the final pool size of 1 would fail.
        h.StepSeconds(1.05f);
        EXPECT_TRUE(Shown().empty()) << "released one second later";
    }
    // Every case after the first reused the one text.
    EXPECT_EQ(manager->damageTextPool()->CountAll(), 1);
}

TEST_F(DamageTexts, AHitDuringAPauseStaysUntilASecondAfterTheResume) {
    engine::Time::SetTimeScale(0.f);
    Enemy::onDamageTaken.Invoke(5, Vector2(1.f, 1.f), false);
    // Three seconds is well beyond the text's life, so it can only survive if its clock follows
    // game time, which stands still at scale 0.
    h.StepSeconds(3.f);
    ASSERT_EQ(Shown().size(), 1u) << "a pause holds the text";
    engine::Time::SetTimeScale(1.f);
    // 0.9 s and then 0.15 s bracket the release at 1 s after the resume; the paused seconds do not
    // count.
    h.StepSeconds(0.9f);
    EXPECT_EQ(Shown().size(), 1u);
    h.StepSeconds(0.15f);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(manager->damageTextPool()->CountInactive(), 1);
}

TEST_F(DamageTexts, TwoQuickHitsOverlapAndTheTextsComeBackForTheNextHits) {
    Enemy::onDamageTaken.Invoke(3, Vector2(2.f, 2.f), false);
    h.StepSeconds(0.5f);
    Enemy::onDamageTaken.Invoke(4, Vector2(2.f, 2.f), true);
    std::vector<DamageText*> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->transform().position(), shown[1]->transform().position());
    // The first text is now 1.1 s old and gone, the second 0.6 s old and still out. Another 0.5 s
    // takes the second to 1.1 s, so each runs on its own clock.
    h.StepSeconds(0.6f);
    EXPECT_EQ(Shown().size(), 1u) << "the first went back after its own second";
    h.StepSeconds(0.5f);
    EXPECT_TRUE(Shown().empty());

    // Both hits fall in the same frame and need a text each, which the two pooled ones cover
    // exactly.
    Enemy::onDamageTaken.Invoke(1, Vector2(0.f, 0.f), false);
    Enemy::onDamageTaken.Invoke(2, Vector2(0.f, 0.f), false);
    EXPECT_EQ(manager->damageTextPool()->CountAll(), 2) << "no new text after warm-up";
}

TEST_F(DamageTexts, TheTextRisesAndFadesOutOverItsSecond) {
    Enemy::onDamageTaken.Invoke(9, Vector2(0.f, 0.f), false);
    DamageText& text = *Shown().front();
    // One frame lets the animation set its first values before the starting height is read.
    h.Step();
    const engine::TextMesh& mesh = *text.damageText;
    EXPECT_GT(mesh.color.a, 0.9f);
    const float startHeight = mesh.transform().position().y;
    // Stays short of the full second, because after the release the text would no longer be
    // playing.
    h.StepSeconds(0.9f);
    EXPECT_GT(mesh.transform().position().y, startHeight + 0.3f);
    EXPECT_LT(mesh.color.a, 0.5f);
    EXPECT_GT(mesh.outlineWidth, 0.f) << "outlined so it reads over the horde";
}

TEST_F(DamageTexts, ATextOutWhenTheManagerGoesIsRemovedWithoutAFault) {
    Enemy::onDamageTaken.Invoke(9, Vector2(0.f, 0.f), false);
    h.scene().Destroy(manager->gameObject());
    // Goes past the moment when the text would have returned to its pool, which must pass quietly
    // now that the manager is gone.
    h.StepSeconds(1.2f);
    EXPECT_TRUE(h.scene().FindObjectsOfType<DamageText>(true).empty());
    Enemy::onDamageTaken.Invoke(9, Vector2(0.f, 0.f), false);  // nobody listens any more
    h.Step();
}

}  // namespace
