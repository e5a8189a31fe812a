/*
 * Steps scripts through frames and checks what reaches the input, the application, the host and
 * the log. Each test builds a runner with Make and then calls Frame, which opens a new input frame
 * and gives the runner its turn. In one turn the runner works through commands until one uses up
 * the frame, so the tests count frames closely. Pressed and released states last a single frame
 * and must be read before the next Frame call.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Input.h"

using engine::Input;

namespace {

// Plays the part of the scene, with one button at a known point. Its members are public so that a
// test can change them between frames and read back what the runner asked for.
class FakeHost : public ScriptHost {
public:
    // An unknown name gives an empty result, which the runner must report instead of pressing
    // somewhere.
    std::optional<engine::Vector2> ButtonCentre(const std::string& name) override {
        const auto it = buttons.find(name);
        return it == buttons.end() ? std::nullopt : std::optional(it->second);
    }
    bool SaveScreenshot(const std::string& path, std::string& error) override {
        // Noted before the outcome is decided, so failed attempts show up in shots too.
        shots.push_back(path);
        if (path == "fail.png") error = "disk full";
        return path != "fail.png";
    }
    bool SceneHasStarted() const override { return started; }
    bool started = true;  // false: a scene was just loaded and has not had its first frame
    std::map<std::string, engine::Vector2> buttons{{"Play", {640.f, 100.f}}};
    std::vector<std::string> shots;
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        engine::Application::ClearQuitRequest();
    }
    // Cleaned up afterwards as well, since input and the quit request belong to the whole process
    // and the quit test would otherwise leave its request to whichever test runs next.
    void TearDown() override {
        Input::Reset();
        engine::Application::ClearQuitRequest();
    }
    ScriptRunner Make(const std::string& text) {
        std::vector<ScriptCommand> commands;
        std::string error;
        // EXPECT and not ASSERT, because a fatal check returns without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(ScriptParser::Parse(text, commands, error)) << error;
        // The runner works on the fixture's own host, so changes to host.started reach it after it
        // is made. The last argument is the time one frame counts for in a wait.
        return ScriptRunner(std::move(commands), host, 1.f / 60.f);
    }
    // One frame as the app runs it: a new input frame, then the script's turn.
    void Frame(ScriptRunner& runner) {
        Input::BeginFrame();
        runner.BeforeFrame();
    }
    FakeHost host;
    engine::LogCapture logs;
};

TEST_F(ScriptRunnerTest, ClickPressesOnTheButtonCentreForOneFrameThenReleases) {
    ScriptRunner runner = Make("click Play\npress 10 20\n");
    Frame(runner);
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    EXPECT_EQ(Input::pointerPosition(), engine::Vector2(640.f, 100.f));
    // The release has a frame to itself, still on the button, so the press at 10, 20 comes no
    // sooner than the third frame.
    Frame(runner);
    EXPECT_TRUE(Input::pointerReleasedThisFrame());
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), engine::Vector2(640.f, 100.f));
    Frame(runner);
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    EXPECT_EQ(Input::pointerPosition(), engine::Vector2(10.f, 20.f));
    // The script is finished in the same turn that runs its last command, with no extra frame.
    EXPECT_TRUE(runner.finished());
}

TEST_F(ScriptRunnerTest, EachInputCommandTakesAFrameAndWaitTakesItsFrames) {
    // Frame by frame: press 1, drag 2, release 3, key down 4, wait 5 to 7, key up 8.
    ScriptRunner runner = Make("press 5 5\ndrag 50 60\nrelease\nkey down Space\nwait 0.05\nkey up Space\n");
    Frame(runner);
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    Frame(runner);
    // A drag moves the pointer while it stays down and must not look like a second press.
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_FALSE(Input::pointerPressedThisFrame());
    EXPECT_EQ(Input::pointerPosition(), engine::Vector2(50.f, 60.f));
    Frame(runner);
    EXPECT_TRUE(Input::pointerReleasedThisFrame());
    Frame(runner);
    EXPECT_TRUE(Input::GetKeyDown(engine::Key::Space));
    // 0.05 s at 60 frames a second: three frames pass with the key held.
    for (int i = 0; i < 3; ++i) {
        Frame(runner);
        EXPECT_TRUE(Input::GetKey(engine::Key::Space)) << i;
        EXPECT_FALSE(runner.finished());
    }
    Frame(runner);
    EXPECT_TRUE(Input::GetKeyUp(engine::Key::Space));
    EXPECT_TRUE(runner.finished());
    EXPECT_EQ(runner.errorCount(), 0);
}

TEST_F(ScriptRunnerTest, WindowLinesTakeAndGiveBackThePlayersAttention) {
    ScriptRunner runner = Make("window unfocus\nwindow focus\n");
    // Each window line takes a frame, so the lost focus can be seen before the next line gives it
    // back.
    Frame(runner);
    EXPECT_FALSE(engine::Application::isFocused());
    Frame(runner);
    EXPECT_TRUE(engine::Application::isFocused());
    EXPECT_TRUE(runner.finished());
}

TEST_F(ScriptRunnerTest, FailuresAreLoggedWithTheirLineAndTheScriptGoesOn) {
    ScriptRunner runner = Make(
        "# try things\nclick Missing\nscreenshot fail.png\nscreenshot ok.png\ndrag 1 1\nquit\npress 3 3\n");
    Frame(runner);  // the failed click and both screenshots take no frame; the drag does
    EXPECT_EQ(runner.errorCount(), 3);
    EXPECT_EQ(logs.Count("Script line 2: click Missing: there is no active button named \"Missing\""), 1);
    EXPECT_EQ(logs.Count("Script line 3: screenshot fail.png: disk full"), 1);
    EXPECT_EQ(logs.Count("Script line 5: drag while the pointer is up (press first)"), 1);
    EXPECT_EQ(host.shots, (std::vector<std::string>{"fail.png", "ok.png"}));
    Frame(runner);
    // Quitting shows in two places: the runner's own flag and the application's request.
    EXPECT_TRUE(runner.quitRequested());
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    Frame(runner);  // nothing after quit runs
    EXPECT_FALSE(Input::pointerHeld());
}

// On the first frame of the game, and on the frame after Retry or Main Menu reloads the
// scene, the scene has not started: a click or screenshot waits a frame, other input goes on.
TEST_F(ScriptRunnerTest, ClickAndScreenshotWaitForANewSceneToStart) {
    // Frame 1 holds the screenshot back, frame 2 takes it and presses the key, frame 3 holds the
    // click back and frame 4 presses the button.
    ScriptRunner runner = Make("screenshot menu.png\nkey down Space\nclick Play\n");
    host.started = false;
    Frame(runner);
    EXPECT_TRUE(host.shots.empty()) << "a screenshot of the scene as built, before its first frame";
    host.started = true;
    Frame(runner);
    EXPECT_EQ(host.shots, std::vector<std::string>{"menu.png"});
    EXPECT_TRUE(Input::GetKeyDown(engine::Key::Space));
    // Puts the scene back to not started in the middle of the script, as a reload would.
    host.started = false;
    Frame(runner);
    EXPECT_FALSE(Input::pointerHeld()) << "a click on a button of a scene that has not started";
    host.started = true;
    Frame(runner);
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    // Waiting for a scene is not a failure, so nothing is counted.
    EXPECT_EQ(runner.errorCount(), 0);
}

}  // namespace
