// The demo scene driven the way a script drives it: the click lands on the real button
// through the event system.
#include "app/DemoScene.h"

#include <gtest/gtest.h>

#include "app/ButtonFinder.h"
#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace {

// Looks the scene up anew on each call, so it keeps working after another scene is loaded. It
// holds only a reference, so the engine must outlive it.
class SceneHost : public ScriptHost {
public:
    explicit SceneHost(engine::Engine& engine) : engine_(engine) {}
    std::optional<engine::Vector2> ButtonCentre(const std::string& name) override {
        return ButtonFinder::CentreOf(engine_.scene(), name);
    }
    bool SaveScreenshot(const std::string&, std::string& error) override {
        error = "no renderer";
        return false;
    }
    bool SceneHasStarted() const override { return !engine_.scene().IsWaitingForFirstFrame(); }

private:
    engine::Engine& engine_;
};

TEST(DemoSceneTest, ScriptedClickOnDemoButtonLogsAndBursts) {
    // Time, input and screen size are shared by the whole process, so they are set before the
    // engine exists and nothing from an earlier test leaks in.
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Canvas::SetScreenSize(1280, 720);
    engine::LogCapture logs;
    engine::Engine engine;
    DemoScene::Register(engine.sceneManager());
    ASSERT_TRUE(engine.sceneManager().LoadSceneImmediately(DemoScene::kBuildIndex));
    engine.RunFrame(1.f / 60.f);

    SceneHost host(engine);
    const auto centre = host.ButtonCentre(DemoScene::kButtonName);
    ASSERT_TRUE(centre);
    // The button sits at the bottom centre of a 1280 x 720 screen.
    EXPECT_NEAR(centre->x, 640.f, 1.f);
    // Screen y grows upward: the bottom half of 720 pixels lies below 360.
    EXPECT_LT(centre->y, 360.f);

    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(ScriptParser::Parse("click DemoButton\nwait 0.1\n", commands, error)) << error;
    ScriptRunner runner(std::move(commands), host, 1.f / 60.f);
    // Eight frames cover the script: one for the press, one for the release and six for 0.1 s at
    // 60 frames a second.
    for (int frame = 0; frame < 8; ++frame) {
        // The order matters: open the input frame, let the script put its input in, then let the
        // engine react to it in the same frame.
        engine::Input::BeginFrame();
        runner.BeforeFrame();
        engine.RunFrame(1.f / 60.f);
    }
    // Press and release together must make exactly one click.
    EXPECT_EQ(logs.Count("Demo button clicked"), 1);
    EXPECT_EQ(runner.errorCount(), 0);
    const auto* burst = engine.scene().FindObjectOfType<engine::ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    EXPECT_GT(burst->particleCount(), 0);
    engine::Input::Reset();
}

}  // namespace
