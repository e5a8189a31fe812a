/*
 * Opens the window and SDL renderer, owns the picture caches and carries a frame from clearing to
 * display. Start chooses how frames are drawn: directly by SDL, through a batch of triangles, or
 * filled by the engine in memory and shown as one texture. Each frame runs Clear, then drawing
 * through the RenderContext fed by resources(), then EndFrame and Present. The caches, batch,
 * raster and kept pixels point at one another, so the order in which they are made and destroyed
 * matters.
 */
#include "engine/render/RenderDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/WorkerPool.h"
#include "engine/render/FontCache.h"
#include "engine/render/FramePacer.h"
#include "engine/render/FrameRaster.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SpriteTextureCache.h"
#include "engine/render/TextTextureCache.h"
#include "engine/render/TexturePixels.h"

namespace engine {

namespace {

constexpr int kDotPixels = 64;

// Threads that fill a frame at most: past a few, memory is the limit.
constexpr int kMostFillThreads = 4;

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

// The renderer's SDL_RENDERER_* flags; none when SDL cannot say.
Uint32 RendererFlags(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 ? info.flags : 0u;
}

// Whether the renderer draws through a GL driver that fills its pixels in software.
bool SoftwareGl(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    // Six letters also match the "opengles" renderers. The others return here, as they have no GL
    // context to ask.
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    // The renderer's GL context is the current one right after it is made.
    using GetString = const unsigned char* (*)(unsigned int);
    // Asking SDL for the function avoids linking to GL; it may come back null, which then counts
    // as not software.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const char* text = reinterpret_cast<const char*>(name);
    return std::strstr(text, "llvmpipe") || std::strstr(text, "softpipe") || std::strstr(text, "Software");
}

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::Create(const RenderSettings& settings, std::string& error) {
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    // On failure the half-started device is destroyed on return, and its destructor closes
    // whatever had been opened.
    if (!device->Start(settings, error)) return nullptr;
    return device;
}

bool RenderDevice::Start(const RenderSettings& settings, std::string& error) {
    backend_ = settings.backend;
    const bool offscreen = backend_ == RenderBackend::Offscreen;
    // SDL picks its video driver when video starts, so the hint would come too late once it is
    // running.
    if (offscreen && !SDL_WasInit(SDL_INIT_VIDEO)) {
        // Overrides a display named in the environment: offscreen means no display at all.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SdlError(offscreen ? "Offscreen video could not start" : "No display could be opened");
        return false;
    }
    // Set only after success, so the destructor's SDL_QuitSubSystem pairs with exactly one
    // successful start.
    videoStarted_ = true;
    if (!OpenWindow(settings, error)) return false;
    // Must follow OpenWindow directly: the automatic choice asks the GL context that making the
    // renderer left current.
    const bool fill = WantsFill(settings.fill);
    // May replace the renderer, and textures die with theirs, so this comes before MakePictures.
    // PaceIfNeeded also has to see the final renderer.
    if (fill) ShowThroughSoftware();
    if (!renderer_) {
        error = SdlError("No renderer could be created");
        return false;
    }
    MakePictures(settings, fill);
    PaceIfNeeded(settings);
    return true;
}

bool RenderDevice::OpenWindow(const RenderSettings& settings, std::string& error) {
    const bool offscreen = backend_ == RenderBackend::Offscreen;
    Uint32 windowFlags = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (!offscreen && settings.resizable) windowFlags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(settings.width, 1), std::max(settings.height, 1), windowFlags);
    if (!window_) {
        error = SdlError("The window could not be created");
        return false;
    }
    // Offscreen frames come from the software renderer: the same pixels on every machine.
    // Its window surface stays a plain memory buffer, so no GL driver is loaded at all.
    if (offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Lets SDL queue its draw commands, which is why Flush exists. SDL reads this hint while
    // creating a renderer, so it has to be set first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (!offscreen) {
        const Uint32 flags =
            SDL_RENDERER_ACCELERATED | (settings.vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u);
        renderer_ = SDL_CreateRenderer(window_, -1, flags);
    }
    // Serves offscreen devices, which skipped the block above, and windows whose accelerated
    // renderer could not be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = SdlError("No renderer could be created");
        return false;
    }
    return true;
}

void RenderDevice::MakePictures(const RenderSettings& settings, bool fill) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    fonts_ = std::make_unique<FontCache>();
    sprites_ = std::make_unique<SpriteTextureCache>(*renderer_);
    texts_ = std::make_unique<TextTextureCache>(*renderer_, *fonts_);
    if (fill || WantsBatching(settings.batching)) {
        batch_ = std::make_unique<QuadBatch>(*renderer_);
        // The batch may still hold pictures of an atlas page that is about to be rewritten.
        sprites_->SetBeforeChange([this] {
            // The order matters: flushing passes the waiting quads to the raster, and Fill then
            // reads their texels before they change. raster_ is checked at call time because
            // StartFilling makes it after this callback is set.
            batch_->Flush();
            if (raster_) raster_->Fill();
        });
        if (fill) StartFilling();
    }
    // Comes last because MakeDot passes pixels_ on to the upload, and pixels_ exists only once
    // StartFilling has run.
    dot_ = MakeDot();
}

bool RenderDevice::WantsFill(FrameFill fill) const {
    // An explicit setting wins. Left to Auto, the engine fills frames only where a GL driver would
    // do so on the processor anyway.
    if (fill != FrameFill::Auto) return fill == FrameFill::Engine;
    return SoftwareGl(*renderer_);
}

void RenderDevice::ShowThroughSoftware() {
    const Uint32 current = RendererFlags(*renderer_);
    if ((current & SDL_RENDERER_SOFTWARE) != 0) return;
    // The window's own surface, shown with a plain copy to the display, not a GL texture.
    const Uint32 flags = current & (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A window can have only one renderer, so the old one must go before the new one is made.
    SDL_DestroyRenderer(renderer_);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // Falls back to a renderer with the earlier flags, vsync included. If this fails too,
    // renderer_ is null and Start reports it.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, flags);
}

void RenderDevice::PaceIfNeeded(const RenderSettings& settings) {
    if (backend_ != RenderBackend::Window || !settings.vsync) return;
    // SDL's software renderer may say it waits for the display, but it only copies to the
    // window and returns.
    const Uint32 flags = RendererFlags(*renderer_);
    // Vsync is believed only from a renderer that is not SDL's software one; any other case gets a
    // pacer.
    if ((flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (flags & SDL_RENDERER_SOFTWARE) == 0) return;
    SDL_DisplayMode mode{};
    // The rate is 0 when SDL cannot tell the display mode.
    const int rate = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
    pacer_ = std::make_unique<FramePacer>(rate);
}

void RenderDevice::StartFilling() {
    pixels_ = std::make_unique<TexturePixels>();
    // Both caches get the store before they are asked for any picture, so the raster can find the
    // texels of each one.
    sprites_->KeepPixelsIn(pixels_.get());
    texts_->KeepPixelsIn(pixels_.get());
    // Two usable cores give two threads, sixteen still give four.
    raster_ = std::make_unique<FrameRaster>(std::min(kMostFillThreads, WorkerPool::UsableCores()));
    batch_->DrawInto(raster_.get(), pixels_.get());
}

void RenderDevice::ShowFilled() {
    raster_->Fill();
    const int width = raster_->width(), height = raster_->height();
    // A frame without area, as when the output size could not be read, shows nothing.
    if (width <= 0 || height <= 0) return;
    int shownWidth = 0, shownHeight = 0;
    if (filled_) SDL_QueryTexture(filled_, nullptr, nullptr, &shownWidth, &shownHeight);
    // The texture is kept from frame to frame and made anew only when the frame's size changes.
    if (!filled_ || shownWidth != width || shownHeight != height) {
        if (filled_) SDL_DestroyTexture(filled_);
        filled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width,
                                    height);
        // This frame is then not shown; filled_ stays null, so the next one tries again.
        if (!filled_) return;
        // The finished frame replaces what is there, so the alpha left in its pixels must have no
        // effect.
        SDL_SetTextureBlendMode(filled_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(filled_, SDL_ScaleModeNearest);
    }
    SDL_UpdateTexture(filled_, nullptr, raster_->pixels().data(), width * 4);
    // A clip left over from RenderContext::SetClip would cut the copy of the whole frame.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, filled_, nullptr, nullptr);
}

bool RenderDevice::WantsBatching(Batching batching) const {
    if (batching != Batching::Auto) return batching == Batching::On;
    const Uint32 flags = RendererFlags(*renderer_);
    // Zero flags mean SDL could not describe the renderer, and it then goes unbatched. So does the
    // software renderer, whose upright and turned pictures use the copy call in
    // RenderContext::CopyRotated.
    return flags != 0 && (flags & SDL_RENDERER_SOFTWARE) == 0;
}

RenderDevice::~RenderDevice() {
    // Pictures go before the renderer that owns them, the renderer before its window.
    batch_.reset();
    // The batch holds a plain pointer to the raster, so it had to go first.
    raster_.reset();
    if (filled_) SDL_DestroyTexture(filled_);
    texts_.reset();
    sprites_.reset();
    fonts_.reset();
    TexturePixels::Destroy(dot_, pixels_.get());
    // The caches and the dot were given this store, so it outlives them.
    pixels_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Hints are global to the process; resetting them lets a later device choose its driver
    // afresh.
    if (backend_ == RenderBackend::Offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}

SDL_Texture* RenderDevice::MakeDot() const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kDotPixels, kDotPixels, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const float radius = kDotPixels * 0.5f;
    for (int y = 0; y < kDotPixels; ++y) {
        // Rows are pitch bytes apart, which may be more than the pixels of a row take.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kDotPixels; ++x) {
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            // A pixel-wide soft rim keeps small dots round instead of square.
            const float coverage = std::clamp(radius - distance, 0.f, 1.f);
            // Coverage goes to alpha alone: a pixel in the middle gets 255, one halfway along an
            // edge 126, a corner 0. The colour stays white even at alpha 0, so filtering brings no
            // dark fringe into the rim.
            row[x] = (static_cast<Uint32>(coverage * 255.f + 0.5f) << 24) | 0x00FFFFFFu;
        }
    }
    SDL_Texture* texture = TexturePixels::Upload(*renderer_, *surface, pixels_.get());
    SDL_FreeSurface(surface);
    return texture;
}

RenderResources RenderDevice::resources() const {
    // The caches and the batch are lent, not handed over, so the result must not outlive the
    // device. A null batch makes RenderContext draw at once.
    return {*sprites_, *texts_, {dot_, {0, 0, kDotPixels, kDotPixels}, kDotPixels, kDotPixels}, batch_.get()};
}

void RenderDevice::OutputSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) width = height = 0;
}

void RenderDevice::Clear(Color color) {
    if (raster_) {
        int width = 0, height = 0;
        OutputSize(width, height);
        // The colour is packed as 0xRRGGBB, so pure red is 0xFF0000. SDL's own clear is not
        // needed, as the finished frame is copied over the whole output.
        raster_->Begin(width, height,
                       (Uint32{Color::ToByte(color.r)} << 16) | (Uint32{Color::ToByte(color.g)} << 8) |
                           Uint32{Color::ToByte(color.b)});
        return;
    }
    SDL_SetRenderDrawColor(renderer_, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                           255);
    SDL_RenderClear(renderer_);
}

void RenderDevice::EndFrame() {
    // Flushing comes first, as it gives the raster its last quads. The caches end their frame only
    // after that, when no waiting quad needs their pictures.
    if (batch_) batch_->Flush();
    if (raster_) ShowFilled();
    sprites_->EndFrame();
    texts_->EndFrame();
}

void RenderDevice::Present() {
    SDL_RenderPresent(renderer_);
    if (pacer_) pacer_->Wait();
}

// Sends SDL's own queue to the driver; quads still waiting in batch_ are not touched.
void RenderDevice::Flush() { SDL_RenderFlush(renderer_); }

bool RenderDevice::ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height,
                              std::string& error) const {
    OutputSize(width, height);
    pixels.assign(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)), 0u);
    if (pixels.empty()) {
        error = "The frame is empty";
        return false;
    }
    // Reads what has reached the renderer, so call it after EndFrame, which delivers batched and
    // engine-filled frames, and before Present, after which the back buffer's contents are
    // undefined.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) {
        error = SdlError("The frame could not be read back");
        return false;
    }
    return true;
}

}  // namespace engine
