// The focus frame on a screen of buttons: the moves it makes, what Enter and Back press, and
// how it follows a dialog that opens over the screen and closes again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SliderInput.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::uitest {
namespace {

//   [A] [B] [C]        a row of three, 300 apart
//   [D]     [E]        two below them (E not interactable until a test says so)
//     [Open]           and one lower still, its left edge under D's right one
struct FocusNavigatorTest : UiFixture {
    FocusNavigatorTest() {
        navigator =
            &harness.scene().FindObjectOfType<EventSystem>()->gameObject().AddComponent<FocusNavigator>();
        Add("A", {-300.f, 200.f});
        Add("B", {0.f, 200.f});
        Add("C", {300.f, 200.f});
        Add("D", {-300.f, 0.f});
        Add("E", {300.f, 0.f}).interactable = false;
        Button& open = Add("Open", {-100.f, -200.f});
        open.onClick.AddListener([this] { dialog->SetActive(true); });
        BuildDialog();
        harness.Step();
    }

    Button& Add(const std::string& name, Vector2 position, Transform* parent = nullptr) {
        Button& button = MakeButton(name, parent ? parent : &root(), position);
        button.gameObject().AddComponent<Focusable>();
        return button;
    }

    // A full-screen backdrop that takes every tap, with Yes and a back button on it.
    void BuildDialog() {
        Image& backdrop = MakeImage("Dialog", &root(), {0.f, 0.f}, {1920.f, 1080.f});
        dialog = &backdrop.gameObject();
        Add("Yes", {-150.f, 0.f}, &backdrop.transform());
        Button& close = Add("Close", {150.f, 0.f}, &backdrop.transform());
        close.GetComponent<Focusable>()->isBack = true;
        close.onClick.AddListener([this] { dialog->SetActive(false); });
        dialog->SetActive(false);
    }

    void Tap(Key key) {
        for (bool down : {true, false}) {
            Input::BeginFrame();
            Input::SetKey(key, down);
            harness.Step();
        }
        Input::BeginFrame();
        harness.Step();
    }
    std::string Focused() const {
        const GameObject* focused = navigator->focused();
        return navigator->isFrameShown() && focused ? focused->name() : "(no frame)";
    }

    FocusNavigator* navigator = nullptr;
    GameObject* dialog = nullptr;
};

TEST_F(FocusNavigatorTest, TheFirstKeyShowsTheFrameOnTheFirstButtonWithoutMoving) {
    EXPECT_EQ(Focused(), "(no frame)");
    Tap(Key::Right);
    EXPECT_EQ(Focused(), "A");
    EXPECT_TRUE(clicked.empty());
}

TEST_F(FocusNavigatorTest, ArrowsMoveTheFrameToTheNearestButtonThatWay) {
    Tap(Key::Down);  // shows the frame on A
    const struct {
        Key key;
        const char* focused;
    } moves[] = {
        {Key::Right, "B"},   {Key::Right, "C"},    {Key::Right, "C"},  // the right edge: it stays
        {Key::Down, "Open"},                                           // E cannot be used, so below C is Open
        {Key::Left, "D"},    {Key::Up, "A"},       {Key::Left, "A"},
        {Key::Down, "D"},    {Key::Right, "Open"}, {Key::Up, "D"},  // D stands right above Open's left edge
    };
    for (const auto& move : moves) {
        Tap(move.key);
        EXPECT_EQ(Focused(), move.focused) << "after key " << static_cast<int>(move.key);
    }
}

TEST_F(FocusNavigatorTest, TheFrameSurroundsTheFocusedButton) {
    // A window smaller than the layout: canvas units are no longer pixels.
    Canvas::SetScreenSize(1280, 720);
    ASSERT_LT(canvas->scaleFactor(), 1.f);
    Tap(Key::Down);
    Tap(Key::Right);
    const auto& b =
        static_cast<const RectTransform&>(UiAutomation::FindActiveButton(harness.scene(), "B")->transform());
    const Rect button = b.GetWorldBounds();
    const Rect frame = navigator->frameScreenRect();
    const float margin = (navigator->framePadding + navigator->frameWidth + 2.f * navigator->edgeWidth) *
                         canvas->scaleFactor();
    EXPECT_NEAR(frame.x, button.x - margin, 0.5f);
    EXPECT_NEAR(frame.y, button.y - margin, 0.5f);
    EXPECT_NEAR(frame.width, button.width + 2.f * margin, 0.5f);
    EXPECT_NEAR(frame.height, button.height + 2.f * margin, 0.5f);
}

TEST_F(FocusNavigatorTest, EnterPressesTheFocusedButtonAndATapHidesTheFrame) {
    Tap(Key::Down);
    Tap(Key::Right);
    Tap(Key::Enter);
    EXPECT_EQ(clicked, std::vector<std::string>{"B"});
    driver.ClickAt({100.f, 100.f});
    EXPECT_EQ(Focused(), "(no frame)") << "a tapping player sees no frame";
    Tap(Key::Enter);
    EXPECT_EQ(Focused(), "B") << "the next key brings it back where it was, without a press";
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(FocusNavigatorTest, ADisabledButtonIsSkippedUntilItCanBeUsed) {
    Tap(Key::Down);
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "D");
    Tap(Key::Right);
    EXPECT_EQ(Focused(), "Open");
    Tap(Key::Right);
    EXPECT_EQ(Focused(), "C") << "E, nearer, cannot be used";
    UiAutomation::FindActiveButton(harness.scene(), "E")->interactable = true;
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "E");
}

TEST_F(FocusNavigatorTest, ADialogTakesTheFocusAndBackReturnsItToTheOpener) {
    int unhandled = 0;
    const Connection back = FocusNavigator::onBackUnhandled.Connect([&unhandled] { ++unhandled; });
    for (Key key : {Key::Down, Key::Down, Key::Right}) Tap(key);
    ASSERT_EQ(Focused(), "Open");
    Tap(Key::Enter);
    EXPECT_EQ(Focused(), "Yes") << "the buttons below the backdrop are out of reach";
    Tap(Key::Up);
    EXPECT_EQ(Focused(), "Yes") << "nothing above inside the dialog";
    Tap(Key::Escape);
    EXPECT_FALSE(dialog->activeSelf()) << "Back pressed Close";
    EXPECT_EQ(Focused(), "Open");
    EXPECT_EQ(unhandled, 0);
    Tap(Key::Escape);
    EXPECT_EQ(unhandled, 1) << "no back button on the screen: the game decides";
}

}  // namespace
}  // namespace engine::uitest

namespace engine::uitest {
namespace {

// A volume slider between D and the Open button: left and right step its value while the
// frame is on it, clamped at the ends; up and down still move the focus.
TEST_F(FocusNavigatorTest, ArrowsStepAFocusedSliderSidewaysAndLeaveItUpAndDown) {
    Image& track = MakeImage("Volume", &root(), {-300.f, -100.f}, {200.f, 40.f});
    Slider& slider = track.gameObject().AddComponent<Slider>();
    slider.maxValue = 100.f;
    slider.SetValue(50.f);
    track.gameObject().AddComponent<SliderInput>();
    track.gameObject().AddComponent<Focusable>();
    harness.Step();
    Tap(Key::Down);  // shows the frame on A
    Tap(Key::Down);
    Tap(Key::Down);
    ASSERT_EQ(Focused(), "Volume");

    const struct {
        Key key;
        float value;
    } steps[] = {{Key::Right, 60.f}, {Key::Left, 50.f}, {Key::Left, 40.f}, {Key::Left, 30.f},
                 {Key::Left, 20.f},  {Key::Left, 10.f}, {Key::Left, 0.f},  {Key::Left, 0.f}};
    for (const auto& step : steps) {
        Tap(step.key);
        EXPECT_NEAR(slider.value(), step.value, 1e-3f);
        EXPECT_EQ(Focused(), "Volume");
    }
    Tap(Key::Up);
    EXPECT_EQ(Focused(), "D");
}

}  // namespace
}  // namespace engine::uitest
