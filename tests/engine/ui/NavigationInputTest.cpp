// What keys, controller buttons and the stick ask of the focus, and how a held move repeats.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Input.h"
#include "engine/ui/NavigationInput.h"

namespace {

using engine::GamepadButton;
using engine::Input;
using engine::Key;
using engine::MoveDirection;
using engine::NavigationCommand;
using engine::NavigationInput;

// Input is static state shared by the whole test program, so it is reset both before and after a
// test; without that, a key left down here would reach the next test. The frame length is fixed,
// so a repeat can be counted in frames instead of real time.
struct NavigationInputTest : ::testing::Test {
    NavigationInputTest() { Input::Reset(); }
    ~NavigationInputTest() override { Input::Reset(); }
    NavigationInput input;
    static constexpr float kFrame = 1.f / 60.f;
};

TEST_F(NavigationInputTest, KeysAndControllerButtonsMapToCommands) {
    // The rows that expect None matter as much as the others: W, Space and P must not move or
    // submit the focus.
    const struct {
        Key key;
        NavigationCommand command;
    } keys[] = {{Key::Up, NavigationCommand::Up},        {Key::Down, NavigationCommand::Down},
                {Key::Left, NavigationCommand::Left},    {Key::Right, NavigationCommand::Right},
                {Key::Enter, NavigationCommand::Submit}, {Key::Escape, NavigationCommand::Back},
                {Key::W, NavigationCommand::None},       {Key::Space, NavigationCommand::None},
                {Key::P, NavigationCommand::None}};
    for (const auto& k : keys)
        EXPECT_EQ(NavigationInput::FromKey(k.key), k.command) << static_cast<int>(k.key);

    const struct {
        GamepadButton button;
        NavigationCommand command;
    } buttons[] = {{GamepadButton::DPadUp, NavigationCommand::Up},
                   {GamepadButton::DPadDown, NavigationCommand::Down},
                   {GamepadButton::DPadLeft, NavigationCommand::Left},
                   {GamepadButton::DPadRight, NavigationCommand::Right},
                   {GamepadButton::South, NavigationCommand::Submit},
                   {GamepadButton::East, NavigationCommand::Back},
                   {GamepadButton::West, NavigationCommand::None},
                   {GamepadButton::North, NavigationCommand::None},
                   {GamepadButton::Start, NavigationCommand::None}};
    for (const auto& b : buttons) {
        EXPECT_EQ(NavigationInput::FromButton(b.button), b.command) << static_cast<int>(b.button);
    }
}

TEST_F(NavigationInputTest, TheStickPointsAlongItsMainAxisWithALooserRelease) {
    // The stick's previous state picks the threshold: x = 0.5 gives nothing from rest but still
    // counts as Right once pushed, while 0.3 lets go. With (-0.65, 0.6) both axes are far out and
    // the larger magnitude wins, giving Left rather than Up.
    const struct {
        engine::Vector2 stick;
        bool wasPushed;
        std::optional<MoveDirection> direction;
    } cases[] = {
        {{0.7f, 0.1f}, false, MoveDirection::Right}, {{-0.1f, 0.8f}, false, MoveDirection::Up},
        {{0.2f, -0.9f}, false, MoveDirection::Down}, {{-0.65f, 0.6f}, false, MoveDirection::Left},
        {{0.5f, 0.f}, false, std::nullopt},         // not yet pushed far enough
        {{0.5f, 0.f}, true, MoveDirection::Right},  // but not yet let go either
        {{0.3f, 0.f}, true, std::nullopt},           {{0.f, 0.f}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NavigationInput::StickDirection(c.stick, c.wasPushed), c.direction)
            << c.stick.x << ", " << c.stick.y << (c.wasPushed ? " (pushed)" : "");
    }
}

TEST_F(NavigationInputTest, BackBeatsSubmitBeatsAMove) {
    Input::BeginFrame();
    Input::SetKey(Key::Down, true);
    Input::SetGamepadButton(GamepadButton::South, true);
    Input::SetKey(Key::Escape, true);
    EXPECT_EQ(input.Poll(kFrame), NavigationCommand::Back);
    // Dropping all held input removes Escape, so the second poll sees just Down and South and can
    // show that Submit wins over the move.
    Input::Reset();
    Input::BeginFrame();
    Input::SetKey(Key::Down, true);
    Input::SetGamepadButton(GamepadButton::South, true);
    EXPECT_EQ(input.Poll(kFrame), NavigationCommand::Submit);
}

// The frames (of 90) on which a move held from the first frame comes out.
std::vector<int> HeldFrames(NavigationInput& input, void (*hold)()) {
    // The hold function runs once, on frame 0, and Input keeps the key, button or axis down after
    // that. Any command other than None is recorded, so the result tells when something came out
    // but not which direction.
    std::vector<int> frames;
    for (int frame = 0; frame < 90; ++frame) {
        Input::BeginFrame();
        if (frame == 0) hold();
        if (input.Poll(NavigationInputTest::kFrame) != NavigationCommand::None) frames.push_back(frame);
    }
    return frames;
}

TEST_F(NavigationInputTest, AHeldMoveRepeatsAfterAPauseOnEveryDevice) {
    void (*holds[])() = {
        [] { Input::SetKey(Key::Down, true); },
        [] { Input::SetGamepadButton(GamepadButton::DPadDown, true); },
        [] { Input::SetGamepadAxis(engine::GamepadAxis::LeftY, -1.f); },
    };
    for (auto hold : holds) {
        Input::Reset();
        // A new object for each device keeps the repeat timing of the previous one from shifting
        // these frames.
        NavigationInput fresh;
        const std::vector<int> frames = HeldFrames(fresh, hold);
        // This must stop the test on failure, since the next lines index the first two entries;
        // the third gives the loop at least one interval to check.
        ASSERT_GE(frames.size(), 3u);
        EXPECT_EQ(frames[0], 0) << "the press itself";
        // Seconds times 60 gives the frame number, so a delay of 0.5 s would mean frame 30.
        EXPECT_EQ(frames[1], static_cast<int>(NavigationInput::kRepeatDelay * 60.f)) << "first repeat";
        for (size_t i = 2; i < frames.size(); ++i) {
            // Repeats can come out on whole frames only, so a gap may differ by up to one frame
            // from the exact interval.
            EXPECT_NEAR(frames[i] - frames[i - 1], NavigationInput::kRepeatInterval * 60.f, 1.f);
        }
    }
}

TEST_F(NavigationInputTest, LettingGoStopsTheRepeat) {
    Input::BeginFrame();
    Input::SetKey(Key::Right, true);
    EXPECT_EQ(input.Poll(kFrame), NavigationCommand::Right);
    // Holds the key for another 20 frames, a third of a second, so the release comes after the
    // hold has been timed for a while. The commands returned here are not checked.
    for (int i = 0; i < 20; ++i) {
        Input::BeginFrame();
        input.Poll(kFrame);
    }
    Input::BeginFrame();
    Input::SetKey(Key::Right, false);
    // The frame holding the release has already begun, so the loop polls first and begins the next
    // frame afterwards. Sixty silent polls cover one second.
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(input.Poll(kFrame), NavigationCommand::None);
        Input::BeginFrame();
    }
}

}  // namespace
