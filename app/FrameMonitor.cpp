/*
 * Sums each frame's profile and real duration into two separate windows, one for a log file and
 * one for an on-screen overlay, and turns a window into text once enough real time has gathered in
 * it. Record is the per-frame entry; it feeds a window only while its output is active, and
 * empties it once reported. The overlay is a small UI tree built in the current scene and held
 * through Refs, so whether it is shown is read from the Ref and not from a separate flag.
 */
#include "app/FrameMonitor.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Phase = engine::FrameProfile::Phase;

constexpr double kLogEvery = 1.0;           // real seconds between log lines
constexpr double kOverlayEvery = 0.25;      // and between overlay refreshes
constexpr int kOverlayCanvasOrder = 30000;  // above every panel of the game
constexpr engine::Vector2 kOverlaySize{620.f, 420.f};
constexpr float kOverlayFontSize = 26.f;

}  // namespace

FrameMonitor::~FrameMonitor() = default;

// Mode "w" empties an existing file. On failure log_ is left null, which Record takes as logging
// being off.
bool FrameMonitor::OpenLog(const std::string& path, std::string& error) {
    log_.reset(std::fopen(path.c_str(), "w"));
    if (!log_) {
        error = "cannot write the frame-time log " + path;
        return false;
    }
    std::fprintf(log_.get(), "# one line a second: real time, frames, then milliseconds per frame\n");
    return true;
}

void FrameMonitor::Window::Add(const engine::FrameProfile& profile, double frameSeconds) {
    ++frames;
    seconds += frameSeconds;
    longest = std::max(longest, frameSeconds);
    for (size_t i = 0; i < phases.size(); ++i) phases[i] += profile.seconds(static_cast<Phase>(i));
}

std::string FrameMonitor::Window::Describe(const char* sep) const {
    // An empty window has no mean, and 1000.0 / frames would divide by zero. The callers wait for
    // their time threshold, so seconds is above zero as well.
    if (frames == 0) return {};
    // Factor from summed seconds to milliseconds per frame: 60 frames in 1.2 s give 16.67, hence
    // 20 ms a frame at 50 fps.
    const double perFrame = 1000.0 / frames;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "fps %.1f%sframe %.2f ms (max %.2f)", frames / seconds, sep,
                  seconds * perFrame, longest * 1000.0);
    std::string out = buffer;
    double inEngine = 0.0;
    for (size_t i = 0; i < phases.size(); ++i) {
        inEngine += phases[i];
        std::snprintf(buffer, sizeof buffer, "%s%s %.2f", sep,
                      engine::FrameProfile::Name(static_cast<Phase>(i)).data(), phases[i] * perFrame);
        out += buffer;
    }
    // The clamp keeps this figure from going negative if the phases add up to more than the
    // measured frame time.
    std::snprintf(buffer, sizeof buffer, "%sother %.2f", sep, std::max(0.0, seconds - inEngine) * perFrame);
    return out + buffer;
}

void FrameMonitor::Record(engine::Engine& engine, double frameSeconds) {
    const engine::FrameProfile& profile = engine.profile();
    runSeconds_ += frameSeconds;
    if (log_) {
        logWindow_.Add(profile, frameSeconds);
        // Checked after adding, so a line covers whole frames and may run past a second: at 0.3 s
        // a frame it holds four frames, 1.2 s.
        if (logWindow_.seconds >= kLogEvery) WriteLogLine();
    }
    if (overlay_) {
        overlayWindow_.Add(profile, frameSeconds);
        if (overlayWindow_.seconds >= kOverlayEvery) {
            if (engine::Text* text = overlayText_.get()) text->text = overlayWindow_.Describe("\n");
            overlayWindow_ = {};
        }
    }
}

void FrameMonitor::WriteLogLine() {
    std::fprintf(log_.get(), "t %.1f  frames %d  %s\n", runSeconds_, logWindow_.frames,
                 logWindow_.Describe("  ").c_str());
    // Flushed line by line, so that the lines so far can be read during the run and outlast an
    // abrupt end.
    std::fflush(log_.get());
    logWindow_ = {};
}

void FrameMonitor::ToggleOverlay(engine::Engine& engine) {
    if (engine::GameObject* shown = overlay_.get()) {
        engine.scene().Destroy(*shown);
        // Cleared at once, so overlayShown is false and Record stops feeding the window without
        // waiting for the object to go.
        overlay_ = {};
        overlayText_ = {};
        return;
    }
    ShowOverlay(engine);
}

void FrameMonitor::ShowOverlay(engine::Engine& engine) {
    engine::Scene& scene = engine.scene();
    engine::Scene::BuildScope build(scene);
    auto& root = scene.CreateGameObjectWith<engine::RectTransform>("Frame Time Overlay");
    root.AddComponent<engine::Canvas>().sortingOrder = kOverlayCanvasOrder;
    scene.DontDestroyOnLoad(root);
    // In the lower left corner, clear of the game's bars, on a dark plate.
    auto& plate = scene.CreateGameObjectWith<engine::RectTransform>("Frame Times", &root.transform());
    auto& rect = *plate.GetComponent<engine::RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect.SetPivot({0.f, 0.f});
    rect.SetSizeDelta(kOverlaySize);
    rect.SetAnchoredPosition({16.f, 16.f});
    auto& background = plate.AddComponent<engine::Image>();
    background.color = engine::Color(0.f, 0.f, 0.f, 0.6f);
    background.raycastTarget = false;
    auto& label = scene.CreateGameObjectWith<engine::RectTransform>("Frame Time Lines", &plate.transform());
    auto& labelRect = *label.GetComponent<engine::RectTransform>();
    labelRect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // With the anchors at opposite corners the delta adds to the plate's size: 620 x 420 becomes
    // 596 x 396.
    labelRect.SetSizeDelta({-24.f, -24.f});
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = kOverlayFontSize;
    text.color = engine::Color(1.f, 1.f, 0.3f, 1.f);
    text.raycastTarget = false;
    text.text = "measuring...";
    overlay_ = engine::Ref<engine::GameObject>(root);
    overlayText_ = engine::Ref<engine::Text>(text);
    // Drops frames left over from an earlier showing, which would distort the first figures.
    overlayWindow_ = {};
}
