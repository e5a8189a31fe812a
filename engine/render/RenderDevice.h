#pragma once
// RenderDevice: the SDL side of an open Renderer: the window, the SDL renderer and the
// pictures made for it (sprites, text lines, the particle dot), created and torn down together.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class FontCache;
class FramePacer;
class FrameRaster;
class QuadBatch;
class TexturePixels;
class SpriteTextureCache;
class TextTextureCache;

class RenderDevice {
public:
    // Starts SDL video for the backend (Window or Offscreen) and opens the window and its
    // renderer. nullptr with error set when that fails.
    static std::unique_ptr<RenderDevice> Create(const RenderSettings& settings, std::string& error);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    RenderBackend backend() const { return backend_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer& renderer() const { return *renderer_; }
    RenderResources resources() const;
    void OutputSize(int& width, int& height) const;

    void Clear(Color color);
    void EndFrame();
    void Present();
    // Draws every batched command now.
    void Flush();
    // The picture drawn so far, 0xAARRGGBB from the top-left row by row.
    bool ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height, std::string& error) const;

private:
    RenderDevice() = default;
    bool Start(const RenderSettings& settings, std::string& error);
    // The window and an SDL renderer for it.
    bool OpenWindow(const RenderSettings& settings, std::string& error);
    // The caches of pictures, the batch and, when the engine fills the frames, its raster.
    void MakePictures(const RenderSettings& settings, bool fill);
    SDL_Texture* MakeDot() const;
    bool WantsBatching(Batching batching) const;
    bool WantsFill(FrameFill fill) const;
    // Swaps an accelerated renderer for SDL's software one, which shows the engine's frames
    // with a plain copy to the window.
    void ShowThroughSoftware();
    // Holds presents to the display's rate when vsync is wanted and the renderer cannot.
    void PaceIfNeeded(const RenderSettings& settings);
    // The engine fills the frames from now on.
    void StartFilling();
    // Hands the filled frame to SDL as one picture.
    void ShowFilled();

    RenderBackend backend_ = RenderBackend::None;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TexturePixels> pixels_;  // outlives the pictures, which forget themselves in it
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<SpriteTextureCache> sprites_;
    std::unique_ptr<TextTextureCache> texts_;
    std::unique_ptr<QuadBatch> batch_;  // null: every picture is drawn as it is asked for
    SDL_Texture* dot_ = nullptr;
    std::unique_ptr<FrameRaster> raster_;  // null: SDL fills the frames
    SDL_Texture* filled_ = nullptr;        // the filled frame, for SDL
    std::unique_ptr<FramePacer> pacer_;    // vsync wanted from a renderer that cannot wait
};

}  // namespace engine
