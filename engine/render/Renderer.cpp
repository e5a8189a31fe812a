/*
 * Draws the engine's current scene through the SDL device that Open creates. DrawFrame is the
 * shared path: Render calls it and then presents or flushes, ReadPixels calls it and copies the
 * picture back, and SaveScreenshot encodes that copy as a PNG. A null device_ is what closed means
 * throughout: the size, window and backend queries then answer zero, null or None, and drawing
 * returns false.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

constexpr Color kNoCameraColor{0.f, 0.f, 0.f, 1.f};

// What the sort compares, gathered once per drawable so that layer names are not looked up again
// for every comparison.
struct SortKey {
    int layer;
    int order;
    float y;
    uint64_t sequence;
    const Drawable* drawable;
};

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() { Close(); }

Renderer* Renderer::Current() {
    Engine* engine = Engine::current();
    return engine ? engine->FindSystem<Renderer>() : nullptr;
}

bool Renderer::Fail(const std::string& message) {
    lastError_ = message;
    Log::Error(message);
    return false;
}

bool Renderer::Open(const RenderSettings& settings) {
    Close();
    lastError_.clear();
    // None succeeds without a device, so isOpen() stays false afterwards.
    if (settings.backend == RenderBackend::None) return true;
    std::string error;
    device_ = RenderDevice::Create(settings, error);
    if (!device_) return Fail(error);
    framesDrawn_ = 0;
    drawEachFrame_ = settings.drawEachFrame;
    // Report the real size before the first frame, so Start code measures the right screen.
    int w = 0, h = 0;
    device_->OutputSize(w, h);
    // An empty size is not passed on, which leaves the UI with the screen size it had.
    if (w > 0 && h > 0) Canvas::SetScreenSize(w, h);
    return true;
}

void Renderer::Close() { device_.reset(); }

bool Renderer::isOpen() const { return device_ != nullptr; }

RenderBackend Renderer::backend() const { return device_ ? device_->backend() : RenderBackend::None; }

SDL_Window* Renderer::window() const { return device_ ? device_->window() : nullptr; }

int Renderer::width() const {
    int w = 0, h = 0;
    if (device_) device_->OutputSize(w, h);
    return w;
}

int Renderer::height() const {
    int w = 0, h = 0;
    if (device_) device_->OutputSize(w, h);
    return h;
}

std::vector<const Drawable*> Renderer::SortedDrawables(const Scene& scene) {
    std::vector<SortKey> keys;
    keys.reserve(Drawable::live().size());
    for (const Drawable* drawable : Drawable::live()) {
        // Compares addresses, since the live list is not limited to the scene being drawn.
        if (&drawable->scene() != &scene) continue;
        keys.push_back({SortingLayer::GetLayerValue(drawable->sortingLayerName), drawable->sortingOrder,
                        drawable->SortY(), drawable->creationSerial(), drawable});
    }
    // Each field decides only when those before it tie. With equal layer and order, a drawable at
    // y 2 comes before one at y -1, so the lower one covers it. The creation serial settles full
    // ties: std::sort is not stable, and without it overlapping pictures could swap places between
    // frames.
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.y != b.y) return a.y > b.y;
        return a.sequence < b.sequence;
    });
    std::vector<const Drawable*> sorted;
    sorted.reserve(keys.size());
    for (const SortKey& key : keys) sorted.push_back(key.drawable);
    return sorted;
}

bool Renderer::DrawFrame() {
    Engine* engine = Engine::current();
    if (!device_ || !engine) return false;
    int width = 0, height = 0;
    device_->OutputSize(width, height);
    if (width <= 0 || height <= 0) return false;
    // Cameras and canvases measure the screen through the UI's screen size.
    if (width != Screen::width() || height != Screen::height()) Canvas::SetScreenSize(width, height);

    const Scene& scene = engine->scene();
    // Must come before anything of the scene is drawn, as its components have not started yet.
    if (scene.IsWaitingForFirstFrame()) return DrawPlainFrame();
    const Camera* camera = Camera::main();
    device_->Clear(camera ? camera->backgroundColor : kNoCameraColor);
    RenderContext context(device_->renderer(), device_->resources(), width, height);
    context.UseCamera(camera);
    // The world goes first and the UI after it, so canvases cover every drawable.
    for (const Drawable* drawable : SortedDrawables(scene)) drawable->Draw(context);
    UiPainter::Draw(context, scene);
    device_->EndFrame();
    ++framesDrawn_;
    return true;
}

bool Renderer::DrawPlainFrame() {
    device_->Clear(kNoCameraColor);
    device_->EndFrame();
    ++framesDrawn_;
    return true;
}

void Renderer::Render() {
    if (!device_ || !drawEachFrame_) return;
    // A window keeps showing its last frame until a newly loaded scene has started.
    Engine* engine = Engine::current();
    // DrawFrame would answer a waiting scene with a black frame, so Render has to leave before
    // calling it.
    if (engine && engine->scene().IsWaitingForFirstFrame()) return;
    if (!DrawFrame()) return;
    if (device_->backend() == RenderBackend::Window) {
        device_->Present();
    } else {
        // Nothing shows an offscreen frame; drawing it now keeps SDL's queue of batched
        // commands from growing frame after frame.
        device_->Flush();
    }
}

bool Renderer::ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height) {
    // Draws afresh instead of reading what was last shown, so it works with drawEachFrame off and
    // adds one to framesDrawn().
    if (!DrawFrame()) return Fail("Nothing to read back: the renderer is not open");
    std::string error;
    return device_->ReadPixels(pixels, width, height, error) ? true : Fail(error);
}

bool Renderer::SaveScreenshot(const std::string& path) {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    if (!ReadPixels(pixels, width, height)) return false;
    // The surface borrows the vector's memory, so pixels must outlive it. Rows are tightly packed
    // at four bytes a pixel: a width of 1280 gives a pitch of 5120.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return Fail(std::string("The screenshot could not be prepared: ") + SDL_GetError());
    // IMG_SavePNG returns 0 on success. The result is kept so that the surface is freed on both
    // outcomes.
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved ? true : Fail("The screenshot could not be written to " + path + ": " + IMG_GetError());
}

}  // namespace engine
