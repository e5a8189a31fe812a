#pragma once
// Renderer: draws the scene once per frame (the engine calls Render after LateUpdate):
// the world through Camera::main() sorted by layer, order and height, then every canvas of
// the UI. It is an engine system; the app opens it with one of three backends:
//
//   auto& renderer = engine.System<engine::Renderer>();
//   renderer.Open({.backend = engine::RenderBackend::Window});     // 1280 x 720, vsync
//   renderer.Open({.backend = engine::RenderBackend::Offscreen});  // no display needed
//   // Headless: do not open it at all (or open RenderBackend::None): nothing is drawn,
//   // every component still works.
//   while (running) engine.RunFrame(dt);      // draws and, in a window, presents
//   renderer.SaveScreenshot("shot.png");      // the scene as it stands now, as a PNG
//
// Window: an SDL window (resizable) with an accelerated, vsynced SDL renderer, falling back
// to SDL's software renderer. Offscreen: SDL's "offscreen" video driver with the software
// renderer; frames are read back with SDL_RenderReadPixels. The output size is reported to
// the UI (Canvas::SetScreenSize) whenever it changes, so cameras and canvases follow.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

struct SDL_Window;

namespace engine {

class Drawable;
class RenderDevice;
class Scene;

enum class RenderBackend { None, Window, Offscreen };

// Whether consecutive pictures of one texture are handed to SDL as one batch of triangles.
// Auto batches everywhere but on SDL's software renderer, whose copy call filters a turned or
// scaled picture smoothly where its triangles sample the nearest pixel.
enum class Batching { Auto, On, Off };
// Who fills a frame's pixels: the SDL renderer's driver, or the engine itself (FrameRaster,
// which hands SDL the finished picture and needs no batching setting). The engine is faster
// where the GL driver fills in software too (llvmpipe and the like): Auto chooses it there.
enum class FrameFill { Auto, Driver, Engine };

struct RenderSettings {
    RenderBackend backend = RenderBackend::None;
    int width = 1280;  // pixels
    int height = 720;
    std::string title = "Candy Horde";
    bool vsync = true;      // window only
    bool resizable = true;  // window only
    // false: Render draws nothing, frames are drawn only when asked for (SaveScreenshot,
    // ReadPixels, DrawFrame): for a headless run that only wants its last frame.
    bool drawEachFrame = true;
    Batching batching = Batching::Auto;
    FrameFill fill = FrameFill::Auto;
};

class Renderer : public EngineSystem {
public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The running engine's renderer if one was made, else nullptr (never makes one).
    static Renderer* Current();

    // Opens the backend (closing any open one). False, with the reason logged and in
    // lastError(), when the video device cannot be started; the renderer then stays closed.
    bool Open(const RenderSettings& settings);
    void Close();
    bool isOpen() const;
    RenderBackend backend() const;
    // The SDL window (Window and Offscreen backends), for the app's event handling.
    SDL_Window* window() const;
    // Current output size in pixels (0 x 0 when closed).
    int width() const;
    int height() const;
    const std::string& lastError() const { return lastError_; }

    // Draws the current scene; in a window also shows it. Does nothing when closed (or
    // when the settings say not to draw each frame).
    void Render() override;
    // Draws the current scene without showing it (screenshots, tests). False when closed.
    // A scene loaded since the last frame began is not drawn before its components have
    // started (it would show every panel at once): the frame is plain black instead.
    bool DrawFrame();
    // Draws the current scene and writes it as a PNG. False (logged) when closed or when
    // the file cannot be written.
    bool SaveScreenshot(const std::string& path);
    // Draws the current scene and reads it back: pixels row by row from the top-left,
    // each 0xAARRGGBB.
    bool ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height);

    // Frames drawn since the renderer was opened.
    long long framesDrawn() const { return framesDrawn_; }

    // The world's drawables in drawing order (layer, order, higher y first, creation order).
    // Works without a video device.
    static std::vector<const Drawable*> SortedDrawables(const Scene& scene);

private:
    bool Fail(const std::string& message);
    bool DrawPlainFrame();

    std::unique_ptr<RenderDevice> device_;
    bool drawEachFrame_ = true;
    std::string lastError_;
    long long framesDrawn_ = 0;
};

}  // namespace engine
