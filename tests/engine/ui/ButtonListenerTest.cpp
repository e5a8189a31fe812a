/*
 * Checks which listeners a button's click event runs and in what order, and how the button's state
 * shows in its tint and in what can be clicked. Clicks come through the driver, by rect or by
 * button name, or straight from onClick.Invoke. Listeners record into vectors or counters owned by
 * the test, which are compared after each click.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/IfAlive.h"

namespace engine::uitest {
namespace {

class ButtonListenerTest : public UiFixture {};

TEST_F(ButtonListenerTest, RemoveAllListenersKeepsTheAuthoredOnes) {
    std::vector<std::string> calls;
    Image& image = MakeImage("Card", &root(), {0, 0}, {200, 100});
    Button& button = image.gameObject().AddComponent<Button>();
    button.onClick.AddListener([&] { calls.push_back("run-time 1"); });
    // Added between the two run-time listeners, so running first cannot be explained by the order
    // of adding.
    button.onClick.AddAuthoredListener([&] { calls.push_back("authored"); });
    button.onClick.AddListener([&] { calls.push_back("run-time 2"); });

    driver.Click(*image.rectTransform());
    // Authored listeners run first, then the run-time ones in the order added.
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "run-time 1", "run-time 2"}));

    // A card configured again: the old run-time listener goes, a new one comes.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([&] { calls.push_back("run-time 3"); });
    calls.clear();
    driver.Click(*image.rectTransform());
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "run-time 3"}));
}

TEST_F(ButtonListenerTest, ListenerThatReconfiguresTheButtonLetsTheClickFinish) {
    std::vector<std::string> calls;
    Image& image = MakeImage("Card", &root(), {0, 0}, {200, 100});
    Button& button = image.gameObject().AddComponent<Button>();
    button.onClick.AddListener([&] {
        calls.push_back("first");
        // The running listener is itself among those removed. The click under way still reaches
        // "second", which was removed too, and the listener added next waits for the following
        // Invoke.
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener([&] { calls.push_back("added during click"); });
    });
    button.onClick.AddListener([&] { calls.push_back("second"); });

    button.onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    button.onClick.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"added during click"});
}

// What a button calls into: counts its calls outside itself, so they can be read after it died.
class Target : public Component {
public:
    // Set this before a listener can run, because Hit dereferences it without a check.
    int* calls = nullptr;
    void Hit() { ++*calls; }
};

TEST_F(ButtonListenerTest, AListenerOfADestroyedTargetDoesNothing) {
    int calls = 0;
    Target& target = harness.scene().CreateGameObject("Target").AddComponent<Target>();
    target.calls = &calls;
    Button& button = MakeButton("Button", &root(), {0, 0});
    // IfAlive is used in both its forms, with a member function and with a callable taking the
    // target. Each adds one call, so the first click counts 2.
    button.onClick.AddListener(IfAlive(&target, &Target::Hit));
    button.onClick.AddAuthoredListener(IfAlive(&target, [](Target& t) { t.Hit(); }));

    driver.Click(static_cast<RectTransform&>(button.transform()));
    EXPECT_EQ(calls, 2);
    // The target must be gone before the next click, with no frame run in between. Both listeners
    // stay on the button, and the count must stay at 2.
    harness.scene().DestroyImmediate(target.gameObject());
    driver.Click(static_cast<RectTransform&>(button.transform()));
    EXPECT_EQ(calls, 2);
}

TEST_F(ButtonListenerTest, TintFollowsTheButtonsState) {
    Button& button = MakeButton("Button", &root(), {0, 0});
    Graphic& image = *button.targetGraphic;
    struct Step {
        const char* name;
        std::function<void()> act;
        Color expected;
    };
    // The steps run in order and each starts from the state the one before it left. Releasing
    // expects the highlighted colour, not the normal one, because the pointer is still over the
    // button.
    const Step steps[] = {
        {"hovered", [&] { driver.MoveTo(CenterOf(button)); }, button.colors.highlightedColor},
        {"pressed", [&] { driver.PressAt(CenterOf(button)); }, button.colors.pressedColor},
        {"released", [&] { driver.Release(); }, button.colors.highlightedColor},
        {"left",
         [&] {
             driver.MoveTo({5.f, 5.f});
         },
         button.colors.normalColor},
        {"disabled",
         [&] {
             button.interactable = false;
             // Clearing the flag moves no pointer, so a frame is run before the tint is read.
             driver.Frame();
         },
         button.colors.disabledColor},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(image.tint(), step.expected) << step.name;
    }
    // The tint is kept apart from the image's own colour; what is drawn is the product of the two.
    EXPECT_EQ(image.drawColor(), image.color * button.colors.disabledColor);
}

TEST_F(ButtonListenerTest, DriverClicksActiveButtonsByName) {
    Button& shown = MakeButton("Reroll", &root(), {-300, 0});
    Button& hidden = MakeButton("Close", &root(), {300, 0});
    // "Close" exists but is inactive, while "Missing" was never made; ClickButton must return
    // false for both.
    hidden.gameObject().SetActive(false);

    EXPECT_TRUE(driver.ClickButton("Reroll"));
    EXPECT_FALSE(driver.ClickButton("Close"));
    EXPECT_FALSE(driver.ClickButton("Missing"));
    EXPECT_EQ(clicked, std::vector<std::string>{"Reroll"});
    // Asked before the overlay exists, so the opposite answer below can be put down to the overlay
    // alone.
    EXPECT_TRUE(UiAutomation::IsTappable(harness.scene(), shown.gameObject()));

    // Covered by an overlay, the button is found but a tap cannot reach it.
    MakeImage("Overlay", &root(), {0, 0}, {1920, 1080});
    EXPECT_FALSE(UiAutomation::IsTappable(harness.scene(), shown.gameObject()));
}

}  // namespace
}  // namespace engine::uitest
