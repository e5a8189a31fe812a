// The menu's widgets where the main scene puts them: the credits overlay, the squashing
// menu buttons and the character row that snaps once dragged.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/characters/CharacterSelectionManager.h"
#include "game/flow/GameVersion.h"
#include "game/flow/UIManager.h"
#include "game/menu/BumpyButton.h"
#include "game/menu/CreditsScroller.h"
#include "game/menu/ScrollSnap.h"
#include "game/scenes/MainScene.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::testing::SceneHarness;
using engine::testing::UiDriver;

// Loads the real main scene for each test and drives it through button names and screen positions.
struct MenuScreens : ::testing::Test {
    SceneHarness h;
    UiDriver driver{h.engine()};

    void SetUp() override {
        // If loading fails, this fatal check ends SetUp and the test body is not run.
        ASSERT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
    }
    void Click(const std::string& name) {
        // A fatal failure here leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_TRUE(driver.ClickButton(name)) << "no active button " << name;
    }
    engine::Transform& canvas() { return h.scene().FindObjectOfType<engine::Canvas>()->transform(); }
    UIManager& ui() { return *h.scene().FindObjectOfType<UIManager>(); }
};

TEST_F(MenuScreens, TheCreditsOpenOnTopRollUpAndCloseWithBack) {
    engine::Transform* credits = canvas().Find("CreditsPanel");
    ASSERT_NE(credits, nullptr);
    EXPECT_FALSE(credits->gameObject().activeSelf());
    // Settings are opened first, so the test can tell that the credits come up over them and that
    // closing returns to them.
    ui().ShowSettings();
    credits->gameObject().SetActive(true);
    // Later siblings are drawn over earlier ones, so the last index under the canvas means on top.
    EXPECT_EQ(credits->GetSiblingIndex(), canvas().childCount() - 1) << "drawn over the settings";
    auto* roll = h.scene().FindObjectOfType<CreditsScroller>();
    ASSERT_NE(roll, nullptr);
    auto& rollRect = *roll->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rollRect.anchoredPosition().y, 0.f);
    // The roll starts at 0 and must climb more than 30 units within this second.
    h.StepSeconds(1.f);
    EXPECT_GT(rollRect.anchoredPosition().y, 30.f);
    Click("CloseCreditsButton");
    EXPECT_FALSE(credits->gameObject().activeSelf());
    EXPECT_TRUE(ui().settingsPanel->activeSelf()) << "back to the settings";
}

TEST_F(MenuScreens, ASquashedButtonStillTakesTheNextTapOnceItHasSettled) {
    ASSERT_NE(
        engine::UiAutomation::FindActiveButton(h.scene(), "CharactersButton")->GetComponent<BumpyButton>(),
        nullptr);
    // The second visit is the real check: both buttons have been pressed and squashed once by
    // then, and must still be found and hit.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Click("CharactersButton");
        EXPECT_TRUE(ui().characterSelectionPanel->activeSelf());
        // Gives the pressed button time to settle before the next tap.
        h.StepSeconds(1.f);
        Click("CloseCharactersButton");
        EXPECT_FALSE(ui().characterSelectionPanel->activeSelf());
        h.StepSeconds(1.f);
    }
}

TEST_F(MenuScreens, TheCharacterRowRestsUntilDraggedThenSnapsACharacterToTheMiddle) {
    Click("CharactersButton");
    auto* snap = h.scene().FindObjectOfType<ScrollSnap>();
    ASSERT_NE(snap, nullptr);
    RectTransform& content = *snap->content;
    // Copied before any time passes, so the exact comparison below catches even a small snap that
    // no drag asked for.
    const Vector2 laidOut = content.anchoredPosition();
    h.StepSeconds(1.f);
    EXPECT_EQ(content.anchoredPosition(), laidOut);

    const Vector2 middle = engine::UiAutomation::ScreenCenter(*snap->GetComponent<RectTransform>());
    // Drags 70 units to the left from the middle of the row, then the two seconds below leave time
    // for the snap to finish.
    driver.Drag(middle, middle + Vector2(-70.f, 0.f));
    h.StepSeconds(2.f);
    // Starts huge, so a row without children fails the check instead of passing it.
    float nearest = 1e9f;
    for (engine::Transform* child : content.children()) {
        const float x = child->gameObject().GetComponent<RectTransform>()->anchoredPosition().x;
        // A child sits in the middle when its own x cancels the content's shift: content at -200
        // and a child at 200.3 give 0.3, which is within the 0.5 limit.
        nearest = std::fmin(nearest, std::fabs(content.anchoredPosition().x + x));
    }
    EXPECT_LT(nearest, 0.5f) << "a character button sits in the middle of the row";

    // Button names count from 1 while the selected index counts from 0, so button 3 selects index
    // 2.
    Click("CharacterButton3");
    EXPECT_EQ(h.scene().FindObjectOfType<CharacterSelectionManager>()->SelectedCharacterIndex(), 2);
}

}  // namespace

namespace {

TEST_F(MenuScreens, TheMenuShowsTheVersionInItsLowerRightCorner) {
    engine::Transform* menu = canvas().Find("MenuPanel");
    ASSERT_NE(menu, nullptr);
    engine::Transform* label = menu->Find("VersionText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, GameVersion::Label());
    auto& rect = *label->GetComponent<RectTransform>();
    // Anchors run from 0 to 1 across the parent, so x = 1 is the right edge and y = 0 the bottom.
    EXPECT_EQ(rect.anchorMin(), Vector2(1.f, 0.f));
}

}  // namespace
