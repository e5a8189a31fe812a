/*
 * Carries one run of the game from its options to an exit code. Run settles the log, folders, seed
 * and content first, then parses the script, and only then chooses the output, because a script
 * that takes screenshots turns a headless run into an offscreen one. After the scenes are built,
 * RunLoop calls RunFrame until ShouldStop says otherwise. Within a frame the window events, the
 * script, the bot and the replay session act in that order before the engine steps. A negative
 * code from Prepare or CheckReplayContent means go on; any other ends the run there.
 */
#include "app/App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/AutoplayBot.h"
#include "app/ButtonFinder.h"
#include "app/ContentLocator.h"
#include "app/Horde.h"
#include "app/ReplaySession.h"
#include "app/ScriptRunner.h"
#include "app/SdlEventPump.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "game/ads/AdMobManager.h"
#include "game/ads/AdsBuilder.h"
#include "game/content/ContentValidator.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/SplashScene.h"
#include "game/utilities/ImageUtilities.h"
#include "game/utilities/ScreenshotFiles.h"

using engine::Log;

namespace {

// A variable that is set but empty counts as not set, so DISPLAY="" is treated like no display at
// all.
bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// getenv gives null for an unset variable, and a std::string must not be built from null, so that
// case becomes an empty string.
std::string VideoDriverFromEnv() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver ? driver : "";
}

// Longest real frame a window run accepts (a stall or a breakpoint is not game time).
constexpr float kMaxRealStep = 0.1f;

// Text other than these two words, the empty string included, selects Auto.
engine::FrameFill FillOption(const std::string& fill) {
    if (fill == "driver") return engine::FrameFill::Driver;
    if (fill == "engine") return engine::FrameFill::Engine;
    return engine::FrameFill::Auto;
}

}  // namespace

// options_ is declared before replay_, so it is filled first, and the session is built from the
// member rather than from the moved-from parameter. Keep the members in that order.
App::App(Options options)
    : options_(std::move(options)), replay_(std::make_unique<ReplaySession>(options_)) {}

// The order matters: the script runner was given a reference to this App and goes first, and
// SDL_Quit comes last, after the event pump and the renderer that work on top of SDL. bot_ is not
// reset here, so it is destroyed after the engine it refers to; its destructor must not touch that
// reference.
App::~App() {
    script_.reset();
    events_.reset();
    engine_.reset();  // closes the renderer with the engine's systems
    // Runs even when StartOutput failed or was never reached, so Shutdown has to cope with audio
    // that was not started.
    engine::AudioSystem::Shutdown();
    if (sdlStarted_) SDL_Quit();
}

// Returns -1 to go on, or the exit code that ends the run. The log file is added first so that
// later messages can reach it, and both content roots are set before LoadContent reads anything.
int App::Prepare() {
    if (!options_.logFile.empty() && !Log::AddFile(options_.logFile)) {
        std::cerr << "candy-horde: cannot write the log file " << options_.logFile << "\n";
        return 2;
    }
    const std::filesystem::path content = ContentLocator::ForThisProgram(options_.contentDir);
    engine::Resources::SetRoot(content);
    engine::SpriteLibrary::SetRoot(content);
    if (!options_.saveDir.empty()) engine::Application::SetPersistentDataPath(options_.saveDir);
    // Without a seed option the clock's tick count serves, so two runs differ. Run logs the seed
    // in use, which lets such a run be repeated.
    uint64_t seed = options_.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // A replay brings its own seed, settings and save folder.
    std::string error;
    if (!replay_->Begin(seed, error)) {
        std::cerr << "candy-horde: "
                  << (replay_->mode() == ReplaySession::Mode::Replay ? "cannot replay " : "") << error
                  << "\n";
        return ReplaySession::kBadReplay;
    }
    // The session's answer replaces the option, with the command line's value passed in beside it.
    // The value that results is the one recorded and the one BuildScenes acts on, so the two
    // cannot differ.
    options_.ads = replay_->Setting("ads", options_.ads);
    replay_->RecordSetting("ads", options_.ads);
    // Seeding comes after Begin, which has the last word on the seed, and before any scene is
    // built, so random draws made during building already follow it.
    engine::Random::InitState(seed);
    seed_ = seed;
    return -1;
}

// On failure the summary goes to stderr whatever printSummary says; the flag only chooses between
// stdout and the log for content that passed.
bool App::LoadContent(bool printSummary) const {
    const ContentReport report = ContentValidator::Validate();
    for (const std::string& problem : report.problems) std::cerr << problem << "\n";
    if (!report.ok()) {
        std::cerr << report.summary << "\n";
    } else if (printSummary) {
        std::cout << report.summary << "\n";
    } else {
        Log::Info(report.summary);
    }
    return report.ok();
}

// Relies on scriptTakesScreenshots_, so LoadScript has to run first. The headless option is tested
// before SDL_VIDEODRIVER and wins over it: --headless alone gives None, and --headless with
// --screenshot shot.png gives Offscreen.
App::Output App::ChooseOutput() const {
    if (options_.headless) {
        // No window, but a screenshot still needs pictures: draw them offscreen.
        return options_.screenshot.empty() && !scriptTakesScreenshots_ ? Output::None : Output::Offscreen;
    }
    const std::string driver = VideoDriverFromEnv();
    // These two SDL drivers put no window on a screen, so the run counts as offscreen, with fixed
    // steps and recorded URLs, even without --headless.
    if (driver == "offscreen" || driver == "dummy") return Output::Offscreen;
    return Output::Window;
}

// Starts SDL, then the engine, the renderer and the audio. On false the caller simply leaves:
// sdlStarted_ and the owning pointers tell the destructor how far this got.
bool App::StartOutput() {
    output_ = ChooseOutput();
    // Any non-empty SDL_VIDEODRIVER skips this check, since some drivers need neither of the two
    // display variables.
    if (output_ == Output::Window && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY") &&
        !EnvSet("SDL_VIDEODRIVER")) {
        std::cerr << "candy-horde: no display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                     "Run without a window with --headless, e.g.\n"
                     "  candy-horde --headless --autoplay\n"
                     "  candy-horde --headless --frames 600 --screenshot shot.png\n";
        return false;
    }
    // Only a window without the fixed-step option follows the real clock.
    fixedStep_ = output_ != Output::Window || options_.fixedStep;
    // Test and headless runs never start a browser or a mail program.
    engine::Application::SetRecordOpenedURLs(output_ != Output::Window);

    // With no output SDL is never started and events_ stays null, which is why RunFrame tests it
    // before polling.
    if (output_ != Output::None) {
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
            std::cerr << "candy-horde: SDL could not start: " << SDL_GetError() << "\n";
            return false;
        }
        sdlStarted_ = true;
        events_ = std::make_unique<SdlEventPump>();
        // A replay's input is the recorded one; the window only closes it.
        events_->SetFeedsInput(replay_->mode() != ReplaySession::Mode::Replay);
    }
    engine_ = std::make_unique<engine::Engine>();
    // A replay's screen is the size the recorded run's was.
    int width = 1280, height = 720;
    // Width and height go in holding 1280 by 720, which stands unless a replay supplies its own
    // size. The result also locks the window's size further down.
    const bool replaying = replay_->FirstScreen(width, height);
    // With no renderer the canvas gets its size directly, so the interface still has a screen to
    // be laid out on.
    if (output_ == Output::None) {
        engine::Canvas::SetScreenSize(width, height);
    } else {
        // Borrowed from the engine, which owns it: the pointer is good only as long as engine_
        // lives, and it stays null in a run with no output.
        renderer_ = &engine_->System<engine::Renderer>();
        const auto backend =
            output_ == Output::Window ? engine::RenderBackend::Window : engine::RenderBackend::Offscreen;
        // Nobody watches an offscreen run: draw only the frames a screenshot asks for.
        if (!renderer_->Open({.backend = backend,
                              .width = width,
                              .height = height,
                              .vsync = !options_.noVsync,
                              .resizable = !replaying,
                              .drawEachFrame = output_ == Output::Window,
                              .fill = FillOption(options_.fill)})) {
            std::cerr << "candy-horde: cannot draw: " << renderer_->lastError() << "\n";
            return false;
        }
    }
    const engine::AudioMode audio = output_ == Output::None        ? engine::AudioMode::None
                                    : output_ == Output::Offscreen ? engine::AudioMode::Loopback
                                                                   : engine::AudioMode::Device;
    engine::AudioSystem::Init(audio);
    return true;
}

// No script counts as success and leaves script_ null. A script is parsed whole before anything
// opens, so a bad one ends the run with code 2 and no window appears.
bool App::LoadScript() {
    if (options_.script.empty()) return true;
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!ScriptParser::Load(options_.script, commands, error)) {
        std::cerr << "candy-horde: " << error << "\n";
        return false;
    }
    // Has to be worked out before the commands are moved into the runner below.
    scriptTakesScreenshots_ = std::any_of(commands.begin(), commands.end(), [](const ScriptCommand& c) {
        return c.kind == ScriptCommand::Kind::Screenshot;
    });
    script_ = std::make_unique<ScriptRunner>(std::move(commands), *this, kFixedStep);
    return true;
}

void App::BuildScenes() {
    // --ads replaces the authored answer of the local ad network for this run.
    if (options_.ads == "on") AdsBuilder::InstallLocalNetwork(AdsServeMode::Serve);
    // Values other than on, off and fail leave the authored answer in place.
    if (options_.ads == "off") AdsBuilder::InstallLocalNetwork(AdsServeMode::Never);
    if (options_.ads == "fail") AdsBuilder::InstallLocalNetwork(AdsServeMode::Fail);
    // Every run starts as the game does: consent (on a first start), loading, then the menu.
    engine_->sceneManager().Register(SplashScene::kBuildIndex, SplashScene::kName, SplashScene::Build);
    // Both scenes are registered before the first load, because the splash leads on to the main
    // scene and RaiseHorde loads that scene by its index.
    engine_->sceneManager().Register(MainScene::kBuildIndex, MainScene::kName, MainScene::Build);
    engine_->sceneManager().LoadSceneImmediately(SplashScene::kBuildIndex);
}

// Besides the codes listed in the header, this returns 3 when the bot got stuck or errors were
// logged while it played, and the replay session's own codes.
int App::Run() {
    if (const int code = Prepare(); code >= 0) return code;
    if (options_.validateContent) return LoadContent(true) ? 0 : 1;
    // Content is read and checked once, here, and the whole run plays from that library. A
    // broken content tree stops the game before anything opens, with every problem listed.
    if (!LoadContent(false)) return 1;
    if (const int code = CheckReplayContent(); code >= 0) return code;
    if (!LoadScript()) return 2;
    if (!StartOutput()) return 1;
    if (!options_.perfLog.empty()) {
        std::string error;
        if (!monitor_.OpenLog(options_.perfLog, error)) {
            std::cerr << "candy-horde: " << error << "\n";
            return 2;
        }
    }
    Log::Info("Candy Horde starting: seed " + std::to_string(seed_) + ", content " +
              engine::Resources::Root().string() + ", saves " +
              engine::Application::persistentDataPath().string());
    if (options_.headless && !options_.frames && !script_ && !options_.autoplay &&
        replay_->mode() != ReplaySession::Mode::Replay) {
        Log::Info("Headless run without --frames or --script: running until stopped (Ctrl+C)");
    }
    BuildScenes();
    if (options_.horde && !RaiseHorde(*options_.horde)) return 1;
    // Created after RaiseHorde, so the bot takes no part in the frame run there. It is asked for
    // one run and finishes when it is back on the menu after that run's ending.
    if (options_.autoplay) bot_ = std::make_unique<AutoplayBot>(*engine_, 1, options_.character);
    RunLoop();
    Finish();
    if (bot_) Log::Info(bot_->Summary());
    // Zero goes on just like -1, so a session that ended well does not cut off the screenshot or
    // the bot's verdict below.
    if (const int code = FinishReplaySession(); code > 0) return code;
    if (!options_.screenshot.empty()) {
        // A run that ended on a scene load shows the new scene once it has started.
        if (!SceneHasStarted()) RunFrame(kFixedStep);
        std::string error;
        if (!SaveScreenshot(options_.screenshot, error)) {
            std::cerr << "candy-horde: " << error << "\n";
            return 1;
        }
        Log::Info("Screenshot written to " + options_.screenshot);
    }
    // With a bot, a logged error fails the run even if the bot played to the end. Without one,
    // logged errors do not change the exit code.
    if (bot_ && (bot_->stuck() || Log::ErrorCount() > 0)) return 3;
    return script_ && script_->errorCount() > 0 ? 2 : 0;
}

// Asked before each frame with the number of frames already run: with --frames 600 the loop runs
// frames 0 to 599 and stops at 600, and with 0 it runs none.
bool App::ShouldStop(long long frame) const {
    if (engine::Application::IsQuitRequested()) return true;
    if (options_.frames && frame >= *options_.frames) return true;
    if (bot_ && bot_->finished()) return true;
    if (replay_->finished()) return true;
    // A headless run that a script drives ends with the script.
    return options_.headless && !options_.frames && script_ && script_->finished();
}

void App::RunLoop() {
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    // Starting from begin makes the first real step close to zero.
    auto last = begin;
    long long frame = 0;
    for (; !ShouldStop(frame); ++frame) {
        const auto start = Clock::now();
        // Measured from one frame's start to the next, so it includes the wait at the end of the
        // previous frame. A stall of 2 s enters the game as 0.1 s: the game falls behind the clock
        // instead of leaping ahead.
        const float realDt = std::min(std::chrono::duration<float>(start - last).count(), kMaxRealStep);
        last = start;
        RunFrame(fixedStep_ ? kFixedStep : realDt);
        if (!fixedStep_) WaitForFrameTime(start);
        // Taken after the wait, so a paced window reports the whole frame time and not just the
        // work done in it.
        monitor_.Record(*engine_, std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (fixedStep_) {
        const float real = std::chrono::duration<float>(Clock::now() - begin).count();
        // Worked out from the frame count: 600 frames make 10.0 s.
        const float game = static_cast<float>(frame) * kFixedStep;
        char line[160];
        std::snprintf(line, sizeof line, "Ran %lld frames (%.1f s of game time) in %.2f s", frame, game,
                      real);
        Log::Info(line);
    }
}

// Input must be complete before the engine runs, so BeginFrame opens the frame and each source
// adds its part before the step.
void App::RunFrame(float dt) {
    engine::Input::BeginFrame();
    if (events_) events_->Poll(renderer_ ? renderer_->window() : nullptr);
    if (script_) script_->BeforeFrame();
    if (bot_) bot_->BeforeFrame();
    // Comes after the other input sources, so the session meets the input they left. It may also
    // change the step, and the engine and the audio both use the value it returns.
    dt = replay_->BeforeFrame(dt);
    // A replay's window keeps the recorded size.
    if (engine::Input::GetKeyDown(engine::Key::F11) && output_ == Output::Window &&
        replay_->mode() != ReplaySession::Mode::Replay) {
        // Needs no null test: output_ is Window only once StartOutput has set renderer_, and no
        // frame runs if that failed.
        SdlEventPump::ToggleFullscreen(renderer_->window());
    }
    if (engine::Input::GetKeyDown(engine::Key::F3)) monitor_.ToggleOverlay(*engine_);
    engine_->RunFrame(dt);
    replay_->AfterFrame(engine_->scene());
    // After the frame, so the picture shows the frame the player just saw.
    if (engine::Input::GetKeyDown(engine::Key::F12)) SaveScreenToPictures();
    engine::AudioSystem::Update(dt);
    // Settings stick even if the program is killed later.
    if (engine::PlayerPrefs::IsDirty()) engine::PlayerPrefs::Save();
}

void App::WaitForFrameTime(std::chrono::steady_clock::time_point frameStart) const {
    // Vsync paces the window already; a target below the display's rate slows it further,
    // and without vsync (the software renderer) the target is the cap. The splash sets 300.
    const int fps = engine::Application::targetFrameRate();
    // Zero or a negative number means no target, and it also keeps the division below from meeting
    // zero.
    if (fps <= 0) return;
    // The deadline counts from the frame's start, not from now. At 300 frames a second it lies
    // 3.33 ms on: a frame that took 2 ms sleeps 1.33 ms, and one that took 5 ms does not sleep.
    const auto due = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(1.0 / fps));
    // Sleeps to the microsecond: whole milliseconds would let 300 frames a second run at 333.
    std::this_thread::sleep_until(due);
}

bool App::RaiseHorde(int enemies) {
    // Straight to the main scene past the splash, its menu's first frame, then the crowded run.
    engine_->sceneManager().LoadSceneImmediately(MainScene::kBuildIndex);
    // A full frame through RunFrame, so a script that is already loaded sees it, though RunLoop's
    // frame count does not include it.
    RunFrame(kFixedStep);
    Horde horde(*engine_);
    if (horde.Raise(enemies)) {
        Log::Info("Horde: " + std::to_string(enemies) + " enemies, " + std::to_string(horde.Weapons()) +
                  " weapons");
        return true;
    }
    std::cerr << "candy-horde: the crowded run could not be set up (a part of the main scene or an enemy "
                 "kind is missing)\n";
    return false;
}

int App::CheckReplayContent() {
    std::string error;
    if (replay_->CheckContent(engine::Resources::Root(), error)) return -1;
    std::cerr << "candy-horde: " << error << "\n";
    return ReplaySession::kBadReplay;
}

int App::FinishReplaySession() { return replay_->Finish(std::cout, std::cerr); }

// Catches settings changed outside a frame, for instance while the scenes were built in a run of
// zero frames; RunFrame saves the rest.
void App::Finish() {
    if (engine::PlayerPrefs::IsDirty()) engine::PlayerPrefs::Save();
}

// Uses engine_ without a test, so it may be called only once StartOutput has created the engine.
// The script's calls come from within a frame, when it exists.
std::optional<engine::Vector2> App::ButtonCentre(const std::string& name) {
    return ButtonFinder::CentreOf(engine_->scene(), name);
}

// No engine counts as started, so a caller does not wait for a scene that cannot come.
bool App::SceneHasStarted() const { return !engine_ || !engine_->scene().IsWaitingForFirstFrame(); }

// Reports failure through error and leaves the reaction to the caller; the renderer's own message
// is added when there is one.
bool App::SaveScreenshot(const std::string& path, std::string& error) {
    if (!renderer_ || !renderer_->isOpen()) {
        error =
            "nothing is drawn in this run (use --screenshot, or run with a window or "
            "SDL_VIDEODRIVER=offscreen)";
        return false;
    }
    if (!renderer_->SaveScreenshot(path)) {
        error =
            "could not write " + path + (renderer_->lastError().empty() ? "" : ": " + renderer_->lastError());
        return false;
    }
    return true;
}

// The player's own screenshot: unlike SaveScreenshot, a failure here is at most logged and never
// changes the exit code.
void App::SaveScreenToPictures() {
    if (!renderer_ || !renderer_->isOpen()) {
        Log::Warning("F12: nothing is drawn in this run, so there is no screen to save");
        return;
    }
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    if (!renderer_->ReadPixels(pixels, width, height)) return;  // the renderer logged why
    const std::filesystem::path file =
        ScreenshotFiles::Save(engine::Texture2D::FromArgb(pixels, width, height),
                              ImageUtilities::GetAndroidDCIMPath(), std::chrono::system_clock::now());
    if (!file.empty()) Log::Info("Screenshot saved to " + file.string());
}

// True means the ad was asked for, not that it was seen. A kind other than the two named below is
// handled as the rewarded ad.
bool App::ShowAd(const std::string& kind, std::string& error) {
    AdMobManager* ads = AdMobManager::Instance.get();
    if (!ads) {
        error = "there is no ad manager in this scene";
        return false;
    }
    if (kind == "banner-top") {
        ads->ShowBannerAd();
        return true;
    }
    if (kind == "interstitial") {
        // Shown when one is loaded; otherwise this asks for one, and a second try shows it.
        ads->ShowInterstitialAd();
        return true;
    }
    // Unlike the interstitial, a rewarded ad that is not loaded is refused, so the script gets an
    // error to act on.
    if (!AdMobManager::isRewardedAdLoaded) {
        error = "no rewarded ad is loaded yet (wait a moment after the start, or after the last one closed)";
        return false;
    }
    // The callback captures nothing, so it can run after this call has returned.
    ads->ShowRewardedAd([] { Log::Info("Script: the reward of the rewarded ad was given"); });
    return true;
}
