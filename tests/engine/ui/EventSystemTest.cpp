/*
 * Drives pointer and touch input through whole frames and checks which object the event system
 * lets react. Each test builds a few overlapping widgets, sends presses and moves through the
 * fixture's driver or straight into the static Input state, and then reads the outcome. Button
 * clicks arrive by name in the fixture's shared clicked list, which has to be cleared between
 * steps that are judged separately. Where the exact order of events matters, a logging component
 * is attached to the widgets instead.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine::uitest {
namespace {

// Writes every pointer event it gets into a shared log, as "name:event".
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    // The log is held by reference so that several probes can write into one sequence; it has to
    // outlive every event sent to them.
    explicit Probe(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(const PointerEventData&) override { Write("down"); }
    void OnPointerUp(const PointerEventData&) override { Write("up"); }
    void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
    void OnPointerExit(const PointerEventData&) override { Write("exit"); }
    void OnBeginDrag(const PointerEventData&) override { Write("begin"); }
    void OnDrag(const PointerEventData&) override { Write("drag"); }
    void OnEndDrag(const PointerEventData&) override { Write("end"); }

private:
    // The name is read from the owning object at the time of the event, so entries of different
    // probes can be told apart.
    void Write(const char* what) { log_.push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>& log_;
};

class EventSystemTest : public UiFixture {};

TEST_F(EventSystemTest, OverlayAboveAButtonTakesTheTap) {
    enum class Overlay { Blocking, NotARaycastTarget, Inactive, Transparent };
    struct Case {
        const char* name;
        Overlay overlay;
        bool buttonClicked;
    };
    // The overlay is created after the button in each case, so it lies on top and the button gets
    // the tap only when the raycast passes the overlay by. Alpha plays no part in that: an
    // invisible image still takes the tap.
    const Case cases[] = {
        {"blocking overlay", Overlay::Blocking, false},
        {"overlay that lets taps through", Overlay::NotARaycastTarget, true},
        {"inactive overlay", Overlay::Inactive, true},
        {"fully transparent overlay still blocks", Overlay::Transparent, false},
    };
    for (const auto& c : cases) {
        clicked.clear();
        RectTransform& panel = MakeRect(c.name, &root(), {0, 0}, {800, 600});
        Button& button = MakeButton("Button", &panel, {0, 0});
        Image& overlay = MakeImage("Overlay", &panel, {0, 0}, {800, 600});
        overlay.raycastTarget = c.overlay != Overlay::NotARaycastTarget;
        overlay.gameObject().SetActive(c.overlay != Overlay::Inactive);
        if (c.overlay == Overlay::Transparent) overlay.SetAlpha(0.f);

        driver.ClickAt(CenterOf(button));

        EXPECT_EQ(!clicked.empty(), c.buttonClicked) << c.name;
        // Panels from earlier cases stay in the scene, so each is switched off to keep it from
        // taking part in the next case.
        panel.gameObject().SetActive(false);
    }
}

TEST_F(EventSystemTest, LaterSiblingsAndHigherCanvasesAreOnTop) {
    MakeButton("Under", &root(), {0, 0});
    Button& over = MakeButton("Over", &root(), {50, 0});
    // Over is centred 50 to the right of Under, so at a canvas scale of 1 this point is 10 left of
    // Under's centre and inside both buttons.
    driver.ClickAt(CenterOf(over) - Vector2(60.f, 0.f));  // on the overlap
    EXPECT_EQ(clicked, std::vector<std::string>{"Over"});

    Canvas& popup = MakeCanvas("Popup");
    popup.sortingOrder = 10;
    // At 1000 x 1000 this button covers both buttons of the first canvas, so the sorting order
    // alone decides who gets the tap.
    Button& popupButton = MakeButton("PopupButton", &popup.transform(), {0, 0}, {1000, 1000});
    // The earlier canvas would win by creation order; the sorting order lifts the new one.
    canvas->sortingOrder = 5;
    clicked.clear();
    driver.ClickAt(CenterOf(over));
    EXPECT_EQ(clicked, std::vector<std::string>{"PopupButton"});

    // With its only button inactive, the popup canvas has nothing left to hit, and the tap falls
    // through to the canvas below although that one sorts lower.
    popupButton.gameObject().SetActive(false);
    clicked.clear();
    driver.ClickAt(CenterOf(over));
    EXPECT_EQ(clicked, std::vector<std::string>{"Over"});
}

TEST_F(EventSystemTest, TapOnALabelReachesTheButtonAbove) {
    Button& button = MakeButton("Play", &root(), {0, 0});
    RectTransform& label = MakeRect("Label", &button.transform(), {0, 0}, {180, 80});
    label.gameObject().AddComponent<Text>().text = "Play";
    // This makes sure that the raycast really ends on the label. Otherwise the click below could
    // hit the button directly and would not show that a click climbs from the hit object to a
    // parent that handles it.
    ASSERT_EQ(EventSystem::RaycastTop(harness.scene(), CenterOf(button)), &label.gameObject());

    driver.ClickAt(CenterOf(button));
    EXPECT_EQ(clicked, std::vector<std::string>{"Play"});
}

TEST_F(EventSystemTest, DisabledButtonNeitherClicksNorLetsTheTapThrough) {
    Button& behind = MakeButton("Behind", &root(), {0, 0});
    // It has the same position as Behind and is a later sibling, so it is the one hit. A disabled
    // button still takes the tap, it just does not act on it.
    Button& disabled = MakeButton("Disabled", &root(), {0, 0});
    disabled.interactable = false;
    driver.ClickAt(CenterOf(disabled));
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(disabled.targetGraphic->tint(), disabled.colors.disabledColor);

    disabled.interactable = true;
    driver.ClickAt(CenterOf(disabled));
    EXPECT_EQ(clicked, std::vector<std::string>{"Disabled"});
    // Behind was covered throughout, so it must show neither a hover nor a press tint.
    EXPECT_EQ(behind.targetGraphic->tint(), behind.colors.normalColor);
}

TEST_F(EventSystemTest, ReleasingAwayFromTheButtonDoesNotClick) {
    Button& button = MakeButton("Button", &root(), {0, 0});
    Image& elsewhere = MakeImage("Elsewhere", &root(), {600, 0}, {100, 100});
    driver.PressAt(CenterOf(button));
    EXPECT_EQ(button.state(), Button::State::Pressed);
    // A click needs press and release on the same button. The pointer ends up over another image,
    // so the button falls back to Normal.
    driver.MoveTo(CenterOf(elsewhere));
    driver.Release();
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(button.state(), Button::State::Normal);
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerUpTheHierarchy) {
    std::vector<std::string> log;
    RectTransform& panel = *MakeImage("Panel", &root(), {0, 0}, {600, 400}).rectTransform();
    panel.gameObject().AddComponent<Probe>(log);
    Image& item = MakeImage("Item", &panel, {-100, 0}, {100, 100});
    item.gameObject().AddComponent<Probe>(log);

    driver.MoveTo(CenterOf(item));
    // Enter is sent to the hit object and its ancestors, outermost first.
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter", "Item:enter"}));
    log.clear();
    // Item spans -150 to -50 around the panel's centre and the panel -300 to 300, so +200 is off
    // the item but on the panel. Panel gets no second enter, since the pointer never left it.
    driver.MoveTo(panel.WorldCenter() + Vector2(200.f, 0.f));  // still on the panel
    EXPECT_EQ(log, std::vector<std::string>{"Item:exit"});
    log.clear();
    driver.MoveTo({10.f, 10.f});
    EXPECT_EQ(log, std::vector<std::string>{"Panel:exit"});
}

TEST_F(EventSystemTest, DragPastTheThresholdBeginsOnceAndEndsOnRelease) {
    std::vector<std::string> log;
    Image& handle = MakeImage("Handle", &root(), {0, 0}, {300, 300});
    handle.gameObject().AddComponent<Probe>(log);
    const Vector2 start = CenterOf(handle);

    driver.PressAt(start);
    driver.MoveTo(start + Vector2(5.f, 0.f));  // under the 10 px threshold
    driver.MoveTo(start + Vector2(20.f, 0.f));
    driver.MoveTo(start + Vector2(40.f, 0.f));
    driver.Frame();  // no movement: no drag call
    driver.Release();

    // The 5 px move logs nothing, the move to 20 px gives begin and the first drag, and the one to
    // 40 px the second drag. On release, up comes before end.
    const std::vector<std::string> expected{"Handle:enter", "Handle:down", "Handle:begin", "Handle:drag",
                                            "Handle:drag",  "Handle:up",   "Handle:end"};
    EXPECT_EQ(log, expected);
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheTapOnItsButton) {
    std::vector<std::string> log;
    Image& view = MakeImage("View", &root(), {0, 0}, {600, 400});
    view.gameObject().AddComponent<Probe>(log);  // takes drags
    Button& item = MakeButton("Item", &view.transform(), {0, 0});

    // The button has no drag handler, so the drag goes to the view above it in the hierarchy. The
    // pointer is still over the button when it is released after 30 px; the drag is what cancels
    // the click.
    driver.Drag(CenterOf(item), CenterOf(item) + Vector2(30.f, 0.f), 3);
    EXPECT_TRUE(clicked.empty());
    EXPECT_FALSE(item.isPointerDown());

    // The cancellation covers that one press only; the next tap clicks again.
    driver.ClickAt(CenterOf(item));
    EXPECT_EQ(clicked, std::vector<std::string>{"Item"});
}

TEST_F(EventSystemTest, MaskedOutPartsAreNotHit) {
    Image& viewport = MakeImage("Viewport", &root(), {0, 0}, {400, 400});
    // The viewport is there only to clip, so it must not catch taps itself.
    viewport.raycastTarget = false;
    viewport.gameObject().AddComponent<RectMask2D>();
    Button& inside = MakeButton("Inside", &viewport.transform(), {0, 0});
    // The mask reaches 200 to either side of its centre, so this button's centre, 400 to the
    // right, is clipped away.
    Button& outside = MakeButton("Outside", &viewport.transform(), {400, 0});
    driver.ClickAt(CenterOf(outside));
    driver.ClickAt(CenterOf(inside));
    EXPECT_EQ(clicked, std::vector<std::string>{"Inside"});
}

TEST_F(EventSystemTest, AFingerLeavesNoHoverBehind) {
    Button& button = MakeButton("Button", &root(), {0, 0});
    const Vector2 at = CenterOf(button);
    // BeginFrame comes before the new input and Step after it, because BeginFrame ends the
    // previous frame's presses and releases.
    Input::BeginFrame();
    Input::SetTouch(0, at.x, at.y, true);
    harness.Step();
    EXPECT_EQ(button.state(), Button::State::Pressed);
    Input::BeginFrame();
    Input::SetTouch(0, at.x, at.y, false);
    harness.Step();
    EXPECT_EQ(clicked, std::vector<std::string>{"Button"});
    // A lifted finger is nowhere, so the button goes back to Normal even though the touch ended
    // right on it.
    EXPECT_EQ(button.state(), Button::State::Normal);
}

TEST_F(EventSystemTest, TriggerPassesThePressToItsListenersUnlessCovered) {
    Image& zone = MakeImage("JoystickZone", &root(), {0, 0}, {1920, 1080});
    zone.rectTransform()->SetAnchors({0, 0}, {1, 1});
    // Under stretched anchors the size delta is added to the parent's size, so it has to be zero
    // for the zone to match the screen exactly.
    zone.rectTransform()->SetSizeDelta({0, 0});
    auto& trigger = zone.gameObject().AddComponent<EventTrigger>();
    std::vector<Vector2> presses;
    trigger.onPointerDown.AddAuthoredListener(
        [&](const PointerEventData& e) { presses.push_back(e.position); });
    // Pause is a sibling of the zone and not its child, so a press on it does not climb to the
    // trigger.
    Button& pause = MakeButton("Pause", &root(), {800, 450}, {100, 100});

    driver.ClickAt({300.f, 200.f});
    driver.ClickAt(CenterOf(pause));
    EXPECT_EQ(presses, std::vector<Vector2>{Vector2(300.f, 200.f)});
    EXPECT_EQ(clicked, std::vector<std::string>{"Pause"});
}

TEST_F(EventSystemTest, PressAndReleaseWithinOneFrameStillClicks) {
    Button& button = MakeButton("Button", &root(), {0, 0});
    const Vector2 at = CenterOf(button);
    Input::BeginFrame();
    Input::SetPointer(at.x, at.y, true);
    // There is no BeginFrame between the two reports, so by the time Step runs the pointer is
    // already up. The click depends on the press and the release both being remembered for the
    // frame.
    Input::SetPointer(at.x, at.y, false);
    harness.Step();
    EXPECT_EQ(clicked, std::vector<std::string>{"Button"});
}

}  // namespace
}  // namespace engine::uitest
