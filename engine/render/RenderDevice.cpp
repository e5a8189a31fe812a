#include "engine/render/RenderDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontCache.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SpriteTextureCache.h"
#include "engine/render/TextTextureCache.h"

namespace engine {

namespace {

constexpr int kDotPixels = 64;

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::Create(const RenderSettings& settings, std::string& error) {
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    if (!device->Start(settings, error)) return nullptr;
    return device;
}

bool RenderDevice::Start(const RenderSettings& settings, std::string& error) {
    backend_ = settings.backend;
    const bool offscreen = backend_ == RenderBackend::Offscreen;
    if (offscreen && !SDL_WasInit(SDL_INIT_VIDEO)) {
        // Overrides a display named in the environment: offscreen means no display at all.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SdlError(offscreen ? "Offscreen video could not start" : "No display could be opened");
        return false;
    }
    videoStarted_ = true;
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
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (!offscreen) {
        const Uint32 flags =
            SDL_RENDERER_ACCELERATED | (settings.vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u);
        renderer_ = SDL_CreateRenderer(window_, -1, flags);
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = SdlError("No renderer could be created");
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    fonts_ = std::make_unique<FontCache>();
    sprites_ = std::make_unique<SpriteTextureCache>(*renderer_);
    texts_ = std::make_unique<TextTextureCache>(*renderer_, *fonts_);
    if (WantsBatching(settings.batching)) {
        batch_ = std::make_unique<QuadBatch>(*renderer_);
        // The batch may still hold pictures of an atlas page that is about to be rewritten.
        sprites_->SetBeforeChange([batch = batch_.get()] { batch->Flush(); });
    }
    dot_ = MakeDot();
    return true;
}

bool RenderDevice::WantsBatching(Batching batching) const {
    if (batching != Batching::Auto) return batching == Batching::On;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

RenderDevice::~RenderDevice() {
    // Pictures go before the renderer that owns them, the renderer before its window.
    batch_.reset();
    texts_.reset();
    sprites_.reset();
    fonts_.reset();
    if (dot_) SDL_DestroyTexture(dot_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (backend_ == RenderBackend::Offscreen) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
}

SDL_Texture* RenderDevice::MakeDot() const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kDotPixels, kDotPixels, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const float radius = kDotPixels * 0.5f;
    for (int y = 0; y < kDotPixels; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kDotPixels; ++x) {
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            // A pixel-wide soft rim keeps small dots round instead of square.
            const float coverage = std::clamp(radius - distance, 0.f, 1.f);
            row[x] = (static_cast<Uint32>(coverage * 255.f + 0.5f) << 24) | 0x00FFFFFFu;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

RenderResources RenderDevice::resources() const {
    return {*sprites_, *texts_, {dot_, {0, 0, kDotPixels, kDotPixels}, kDotPixels, kDotPixels}, batch_.get()};
}

void RenderDevice::OutputSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) width = height = 0;
}

void RenderDevice::Clear(Color color) {
    SDL_SetRenderDrawColor(renderer_, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                           255);
    SDL_RenderClear(renderer_);
}

void RenderDevice::EndFrame() {
    if (batch_) batch_->Flush();
    sprites_->EndFrame();
    texts_->EndFrame();
}

void RenderDevice::Present() { SDL_RenderPresent(renderer_); }

void RenderDevice::Flush() { SDL_RenderFlush(renderer_); }

bool RenderDevice::ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height,
                              std::string& error) const {
    OutputSize(width, height);
    pixels.assign(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)), 0u);
    if (pixels.empty()) {
        error = "The frame is empty";
        return false;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) {
        error = SdlError("The frame could not be read back");
        return false;
    }
    return true;
}

}  // namespace engine
