#pragma once
// App: the candy-horde program. Sets up logging, folders and the random seed from the
// options, loads the content library, opens the output (window, offscreen or none), builds the scenes and
// runs the main loop until the window closes, the frame count is reached or a script quits.
//
// Headless and offscreen runs step the engine by a fixed 1/60 s as fast as they can, so a
// run with the same seed and input is the same run; a window runs in real time, paced by
// vsync and Application::targetFrameRate().
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/FrameMonitor.h"
#include "app/Options.h"
#include "app/ScriptHost.h"

namespace engine {
class Engine;
class Renderer;
}  // namespace engine
class ScriptRunner;
class AutoplayBot;
class SdlEventPump;
class ReplaySession;

class App : public ScriptHost {
public:
    explicit App(Options options);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The exit code: 0 done, 1 cannot run here (no display, broken content, no output),
    // 2 bad input (command line, script).
    int Run();

    std::optional<engine::Vector2> ButtonCentre(const std::string& name) override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    bool SceneHasStarted() const override;
    bool ShowAd(const std::string& kind, std::string& error) override;

    static constexpr float kFixedStep = 1.f / 60.f;

private:
    enum class Output { None, Offscreen, Window };

    int Prepare();
    // Loads and checks the content library, the one load of the run (every scene reads it),
    // and prints the problems (stderr); the summary is printed when asked, else logged. True
    // when there is none.
    bool LoadContent(bool printSummary) const;
    Output ChooseOutput() const;
    bool StartOutput();
    bool LoadScript();
    void BuildScenes();
    void RunLoop();
    void RunFrame(float dt);
    void WaitForFrameTime(std::chrono::steady_clock::time_point frameStart) const;
    bool ShouldStop(long long frame) const;
    void Finish();
    // F12: the screen as a PNG in the player's pictures folder, under the game's name.
    void SaveScreenToPictures();
    // --horde: the crowded run, right after the main scene is built.
    bool RaiseHorde(int enemies);
    // --record and --replay: after the content loaded, its fingerprint; at the end, the
    // recording written or the replay compared. Both return an exit code, or -1 to go on.
    int CheckReplayContent();
    int FinishReplaySession();

    Options options_;
    Output output_ = Output::None;
    bool fixedStep_ = true;
    uint64_t seed_ = 0;
    bool scriptTakesScreenshots_ = false;
    std::unique_ptr<engine::Engine> engine_;
    engine::Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlEventPump> events_;
    std::unique_ptr<ScriptRunner> script_;
    std::unique_ptr<AutoplayBot> bot_;
    std::unique_ptr<ReplaySession> replay_;
    FrameMonitor monitor_;
    bool sdlStarted_ = false;
};
