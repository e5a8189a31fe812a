// The menu's small widgets: the carousel's positions and snapping, the row snap that waits
// for a drag, the credits roll and the three tap effects (on real time, so also paused).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/SceneHarness.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/menu/BumpyButton.h"
#include "game/menu/CreditsScroller.h"
#include "game/menu/HopOnTap.h"
#include "game/menu/ScalenRotate.h"
#include "game/menu/ScrollSnap.h"
#include "game/menu/swipe.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using engine::testing::SceneHarness;

// Creates a named object in the scene and hands back its RectTransform; the object itself is
// reached through gameObject(). Without a parent it stands at the root of the scene.
RectTransform& MakeRect(engine::Scene& scene, const std::string& name, engine::Transform* parent = nullptr) {
    return *scene.CreateGameObjectWith<RectTransform>(name, parent).GetComponent<RectTransform>();
}

// A carousel of five items with a lock overlay each (all hidden), its scrollbar and a play
// button that starts disabled.
struct Carousel : ::testing::Test {
    SceneHarness h;
    swipe* carousel = nullptr;
    engine::Scrollbar* bar = nullptr;
    engine::Button* play = nullptr;
    // Index i holds the overlay of item i. The overlays stand at the scene root, not under the
    // content, so the content's child indices count items alone.
    std::vector<engine::GameObject*> locks;

    // The items, locks, bar and button are all in place before the first step, so the carousel's
    // first frame already sees the full set.
    void SetUp() override {
        auto& barObject = h.scene().CreateGameObjectWith<RectTransform>("Scrollbar");
        bar = &barObject.AddComponent<engine::Scrollbar>();
        play = &h.scene().CreateGameObjectWith<RectTransform>("PlayBtn").AddComponent<engine::Button>();
        play->interactable = false;
        RectTransform& content = MakeRect(h.scene(), "Content");
        carousel = &content.gameObject().AddComponent<swipe>();
        for (int i = 0; i < 5; ++i) {
            MakeRect(h.scene(), "Item" + std::to_string(i), &content.transform());
            auto& lock = MakeRect(h.scene(), "Lock" + std::to_string(i)).gameObject();
            lock.SetActive(false);
            locks.push_back(&lock);
            carousel->lockBtn.emplace_back(lock);
        }
        carousel->scrollbar = barObject;
        carousel->PlayBtn = *play;
        h.Step(1);
    }
    // The pointer state is static and outlives the fixture; without the reset a later test could
    // start with this one's pointer.
    void TearDown() override { engine::Input::Reset(); }

    // The player holds the scroll view with the bar at value, then lets go.
    void HoldAt(float value) {
        // The bar is set before the pressed frame because the carousel takes over the bar's value
        // as its scroll position while the pointer is down.
        bar->SetValue(value);
        engine::Input::SetPointer(10.f, 10.f, true);
        h.Step(1);
        // No step follows the release, so the first released frame is the caller's next Step and
        // tests can count snapping frames from there.
        engine::Input::SetPointer(10.f, 10.f, false);
    }
    Vector3 ScaleOf(int item) { return carousel->transform().GetChild(item)->localScale(); }
};

// With five items the gap is 1 / (5 - 1) = 0.25 and each window reaches half a gap to both sides,
// its edges excluded. 0.125 is the edge shared by items 0 and 1, and a float holds it exactly, so
// the comparison does not hang on rounding.
TEST_F(Carousel, FiveItemsSitAQuarterApartAndAnExactEdgeBelongsToNoItem) {
    EXPECT_EQ(carousel->Positions(), (std::vector<float>{0.f, 0.25f, 0.5f, 0.75f, 1.f}));

    // A state no centred item would leave alone: the first item's lock shown, Play off.
    play->interactable = false;
    locks[0]->SetActive(true);
    // The scales are taken before the hold, so a change made during the held frame would show as
    // well as one made after the release.
    std::vector<Vector3> scales;
    for (int item = 0; item < 5; ++item) scales.push_back(ScaleOf(item));
    HoldAt(0.125f);
    EXPECT_FLOAT_EQ(carousel->ScrollPosition(), 0.125f);
    // A snap would move the bar a tenth of the gap in the first released frame, so five frames are
    // ample to notice one.
    for (int frame = 0; frame < 5; ++frame) h.Step(1);
    EXPECT_FLOAT_EQ(bar->value(), 0.125f) << "no window holds the edge, so nothing snaps";
    for (int item = 0; item < 5; ++item) EXPECT_EQ(ScaleOf(item), scales[item]) << item;
    EXPECT_FALSE(play->interactable);
    EXPECT_TRUE(locks[0]->activeSelf());
}

TEST_F(Carousel, ReleasedBetweenItemsItClosesATenthOfTheGapEachFrame) {
    HoldAt(0.3f);
    float expected = 0.3f;
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        // Both scales are read before the step, because each frame's growth or shrinkage is worked
        // out from the scale the frame before left behind.
        const Vector3 centred = ScaleOf(1);
        const Vector3 other = ScaleOf(4);
        h.Step(1);
        expected += (0.25f - expected) * 0.1f;
        EXPECT_NEAR(bar->value(), expected, 1e-5f);
        // The centred item grows a tenth of the way to full size, the others shrink to 0.8.
        EXPECT_NEAR(ScaleOf(1).x, centred.x + (1.f - centred.x) * 0.1f, 1e-5f);
        EXPECT_NEAR(ScaleOf(4).y, other.y + (0.8f - other.y) * 0.1f, 1e-5f);
        // Depth has another target than x and y: it heads for 0 and not 0.8, so a tenth of the way
        // there leaves 0.9 of the old value.
        EXPECT_NEAR(ScaleOf(4).z, other.z * 0.9f, 1e-5f);
    }
}

// Item 2 sits at 2 * 0.25 = 0.5, and centring it shows its overlay. The first item comes second on
// purpose: only then can the test see that lock 2 stays shown after its item has left the middle.
TEST_F(Carousel, OnlyTheFirstItemOpensThePlayButtonAndShownLocksStay) {
    HoldAt(0.5f);
    h.Step(1);
    EXPECT_FALSE(play->interactable);
    EXPECT_TRUE(locks[2]->activeSelf());

    HoldAt(0.f);
    h.Step(1);
    EXPECT_TRUE(play->interactable);
    EXPECT_FALSE(locks[0]->activeSelf());
    EXPECT_TRUE(locks[2]->activeSelf()) << "a shown overlay is not hidden again";
}

TEST_F(Carousel, ATappedItemIsPulledToTheMiddleAndLosesItsMark) {
    // The button sits on the item itself, as the carousel has to find the tapped object among its
    // children: child 3 gives position 3 * 0.25 = 0.75.
    auto& itemButton = carousel->transform().GetChild(3)->gameObject().AddComponent<engine::Button>();
    h.Step(1);
    carousel->WhichBtnClicked(itemButton);
    EXPECT_FLOAT_EQ(carousel->ScrollPosition(), 0.75f);
    // The pull closes on its target by fractions, so the bar gets three seconds and is compared
    // with a tolerance.
    h.StepSeconds(3.f);
    EXPECT_NEAR(bar->value(), 0.75f, 1e-3f);
    // The object's name serves as the mark and reads "." afterwards, so a later lookup of "Item3"
    // by name would find nothing.
    EXPECT_EQ(itemButton.gameObject().name(), ".");
    EXPECT_TRUE(locks[3]->activeSelf());
}

// A row of three elements at x 100, 300 and 500 under a content placed at startX.
struct SnapRow {
    SceneHarness h;
    RectTransform* content = nullptr;
    ScrollSnap* snap = nullptr;

    explicit SnapRow(float startX) {
        RectTransform& view = MakeRect(h.scene(), "Row");
        content = &MakeRect(h.scene(), "Content", &view.transform());
        for (float x : {100.f, 300.f, 500.f}) {
            MakeRect(h.scene(), "Element", &content->transform()).SetAnchoredPosition({x, 0.f});
        }
        // The height of 40 is there to show that snapping moves the content sideways only.
        content->SetAnchoredPosition({startX, 40.f});
        snap = &view.gameObject().AddComponent<ScrollSnap>();
        snap->content = *content;
        h.Step(1);
    }
    // Runs the whole gesture without a frame in between and with blank event data. The content
    // stays at startX, so the first step's movement can be reckoned from there.
    void Drag() {
        engine::PointerEventData data;
        snap->OnBeginDrag(data);
        snap->OnDrag(data);
        snap->OnEndDrag(data);
    }
};

// An element's distance from the middle is its x plus the content's x. At -250 these are -150, 50
// and 250, so the second element wins and the content must go to -300. At -900 they are -800, -600
// and -400, so the last one wins.
TEST(ScrollSnap, DoesNotMoveBeforeTheFirstDragThenCentresTheNearestElement) {
    struct Case {
        float startX;
        float targetX;
    };
    const Case cases[] = {
        {-250.f, -300.f},  // 300 is 50 from the middle
        {-200.f, -100.f},  // 100 and 300 both 100 away: the earlier element wins
        {-900.f, -500.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startX);
        SnapRow row(c.startX);
        row.h.StepSeconds(1.f);
        EXPECT_EQ(row.content->anchoredPosition(), Vector2(c.startX, 40.f)) << "waits for the first drag";

        row.Drag();
        // The frame length is fixed because the share covered in a frame is 10 times its seconds.
        // At 1/60 s that is a sixth of the way: from -250 towards -300 gives about -258.33.
        row.h.Step(1, 1.f / 60.f);
        EXPECT_NEAR(row.content->anchoredPosition().x, c.startX + (c.targetX - c.startX) * (10.f / 60.f),
                    1e-3f);
        row.h.StepSeconds(2.f);
        EXPECT_NEAR(row.content->anchoredPosition().x, c.targetX, 1e-2f);
        EXPECT_FLOAT_EQ(row.content->anchoredPosition().y, 40.f);
    }
}

// Five steps of 0.1 s at speed 60 make 30. Had the roll gone on from the authored -300 it would
// stand at -270, so the 30 proves that showing the text sets y to 0 while x keeps its 12.
TEST(CreditsScroller, StartsOverOnEachShowingAndRollsUpInGameTime) {
    SceneHarness h;
    RectTransform& text = MakeRect(h.scene(), "Credits");
    text.SetAnchoredPosition({12.f, -300.f});
    text.gameObject().AddComponent<CreditsScroller>().scrollSpeed = 60.f;
    h.Step(5, 0.1f);
    EXPECT_NEAR(text.anchoredPosition().y, 30.f, 1e-3f);
    EXPECT_FLOAT_EQ(text.anchoredPosition().x, 12.f);
    engine::Time::SetTimeScale(0.f);
    h.Step(10, 0.1f);
    EXPECT_NEAR(text.anchoredPosition().y, 30.f, 1e-3f) << "the roll stops while the game is paused";
    engine::Time::SetTimeScale(1.f);
    // Hiding and showing again resets y at once; no step runs before the check.
    text.gameObject().SetActive(false);
    text.gameObject().SetActive(true);
    EXPECT_EQ(text.anchoredPosition(), Vector2(12.f, 0.f));
}

// A tap effect on a rect, tapped while the game is paused.
struct PausedTap : ::testing::Test {
    SceneHarness h;
    engine::PointerEventData tap;
    // The time scale is static, so the pause holds for everything a test steps until TearDown
    // lifts it.
    void SetUp() override { engine::Time::SetTimeScale(0.f); }
    // Puts back both static settings a test here may change: the time scale and the screen size
    // that the hop test varies.
    void TearDown() override {
        engine::Time::SetTimeScale(1.f);
        engine::Canvas::SetScreenSize(1920, 1080);
    }
};

TEST_F(PausedTap, ABumpyButtonSquashesAndSpringsBackOnlyWhileInteractable) {
    for (const bool interactable : {true, false}) {
        SCOPED_TRACE(interactable);
        RectTransform& rect = MakeRect(h.scene(), "Button");
        // The Button decides whether the effect answers at all: a disabled one starts no tween and
        // keeps its scale of 1 through press and exit.
        rect.gameObject().AddComponent<engine::Button>().interactable = interactable;
        auto& bumpy = rect.gameObject().AddComponent<BumpyButton>();
        h.Step(1);
        bumpy.OnPointerDown(tap);
        EXPECT_EQ(engine::tween::IsTweening(rect.gameObject()), interactable);
        // The extra 0.05 s carries the tween past its end, where the scale must equal the target
        // exactly.
        h.StepSeconds(BumpyButton::tweenSeconds + 0.05f);
        EXPECT_EQ(rect.localScale(), interactable ? BumpyButton::pressedScale : Vector3(1.f));
        bumpy.OnPointerExit(tap);
        h.StepSeconds(BumpyButton::tweenSeconds + 0.05f);
        EXPECT_EQ(rect.localScale(), interactable ? BumpyButton::restingScale : Vector3(1.f));
    }
}

// The division by 50 drops the fraction: 2410 / 50 = 48.2 gives 48, and 1080 / 50 = 21.6 gives 21.
TEST_F(PausedTap, HopOnTapRisesAFiftiethOfTheScreenHeightRoundedDown) {
    struct Case {
        int screenHeight;
        float hop;
    };
    for (const Case c : {Case{2400, 48.f}, Case{2410, 48.f}, Case{1080, 21.f}}) {
        SCOPED_TRACE(c.screenHeight);
        engine::Canvas::SetScreenSize(1080, c.screenHeight);
        RectTransform& rect = MakeRect(h.scene(), "Icon");
        rect.SetAnchoredPosition({5.f, 100.f});
        auto& hop = rect.gameObject().AddComponent<HopOnTap>();
        h.Step(1);
        hop.OnPointerDown(tap);
        float highest = 100.f;
        // Seventy frames of 0.01 s cover the hop up and down; the small frames let the highest
        // sample come within 0.01 of the true peak.
        for (int frame = 0; frame < 70; ++frame) {
            h.Step(1, 0.01f);
            highest = std::max(highest, rect.anchoredPosition().y);
        }
        EXPECT_NEAR(highest - 100.f, c.hop, 0.01f);
        EXPECT_EQ(rect.anchoredPosition(), Vector2(5.f, 100.f)) << "the hop ends where it began";
    }
}

TEST_F(PausedTap, ScalenRotateSwellsAndTipsFifteenDegreesToOneSideThenSettles) {
    RectTransform& rect = MakeRect(h.scene(), "Picture");
    // A size unlike the resting one makes the reset on a tap visible, which is checked before any
    // frame has run.
    rect.SetLocalScale({2.f, 2.f, 1.f});
    auto& wiggle = rect.gameObject().AddComponent<ScalenRotate>();
    h.Step(1);
    wiggle.OnPointerDown(tap);
    EXPECT_EQ(rect.localScale(), ScalenRotate::restingScale) << "each tap starts from the resting size";
    float largest = 0.f;
    float steepest = 0.f;
    for (int frame = 0; frame < 110; ++frame) {
        h.Step(1, 0.01f);
        largest = std::max(largest, rect.localScale().x);
        // Brings the angle into -180 to 180, so that a tilt reported as 345 counts as -15 and not
        // as the steepest one.
        const float angle = std::remainder(rect.localEulerAngles().z, 360.f);
        if (std::fabs(angle) > std::fabs(steepest)) steepest = angle;
    }
    EXPECT_NEAR(largest, 1.1f, 1e-3f);
    // The sign is dropped because the tip may go to either side.
    EXPECT_NEAR(std::fabs(steepest), ScalenRotate::tipDegrees, 1e-2f);
    EXPECT_NEAR(rect.localScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(std::remainder(rect.localEulerAngles().z, 360.f), 0.f, 1e-3f);
}

}  // namespace
