#include "engine/render/SpriteTextureCache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/PictureExtent.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SvgRasteriser.h"
#include "engine/render/TexturePixels.h"

namespace engine {

namespace {

constexpr int kMaxPixels = 4096;
constexpr int kStepsPerOctave = 4;
constexpr long long kFramesKept = 600;  // about ten seconds at 60 fps
constexpr int kMaxPages = 4;
// Bigger pictures get a texture of their own rather than crowding the pages.
constexpr int kLargestPacked = 512;
// Border around each packed picture, so filtering never samples a neighbour.
constexpr int kPadding = 2;

// Repeats the picture's outermost pixels into its border, as a texture of its own would
// clamp at its edges: tiles laid edge to edge then show no seams.
void ExtrudeBorder(SDL_Surface& padded) {
    const int w = padded.w, h = padded.h;
    const auto row = [&](int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(padded.pixels) + y * padded.pitch);
    };
    for (int y = kPadding; y < h - kPadding; ++y) {
        Uint32* r = row(y);
        for (int x = 0; x < kPadding; ++x) {
            r[x] = r[kPadding];
            r[w - 1 - x] = r[w - 1 - kPadding];
        }
    }
    for (int y = 0; y < kPadding; ++y) {
        SDL_memcpy(row(y), row(kPadding), static_cast<size_t>(w) * 4);
        SDL_memcpy(row(h - 1 - y), row(h - 1 - kPadding), static_cast<size_t>(w) * 4);
    }
}

// The picture's coverage in plain white (straight alpha: colour 255, alpha kept). Takes the
// picture and returns its replacement, or null when no copy could be made.
SDL_Surface* WhiteSilhouette(SDL_Surface* picture) {
    SDL_Surface* white = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(picture);
    if (!white) return nullptr;
    for (int y = 0; y < white->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(white->pixels) + y * white->pitch);
        for (int x = 0; x < white->w; ++x) row[x] |= 0x00FFFFFFu;
    }
    return white;
}

int PageSizeFor(SDL_Renderer& renderer, int preferred) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0) return preferred;
    int size = preferred;
    if (info.max_texture_width > 0) size = std::min(size, info.max_texture_width);
    if (info.max_texture_height > 0) size = std::min(size, info.max_texture_height);
    return size;
}

}  // namespace

SpriteTextureCache::SpriteTextureCache(SDL_Renderer& renderer, int pageSize)
    : renderer_(renderer),
      pageSize_(PageSizeFor(renderer, pageSize)),
      libraryGeneration_(SpriteLibrary::generation()) {}

SpriteTextureCache::~SpriteTextureCache() { Clear(); }

void SpriteTextureCache::Clear() {
    for (auto& [key, entry] : entries_) {
        if (entry.page < 0) TexturePixels::Destroy(entry.region.texture, pixels_);
    }
    entries_.clear();
    for (Page& page : pages_) TexturePixels::Destroy(page.texture, pixels_);
    pages_.clear();
}

int SpriteTextureCache::ScaleStep(float scale) {
    return static_cast<int>(std::ceil(std::log2(std::max(scale, 1e-4f)) * kStepsPerOctave - 1e-4f));
}

float SpriteTextureCache::StepScale(int step) {
    return std::exp2(static_cast<float>(step) / kStepsPerOctave);
}

TextureRegion SpriteTextureCache::Get(const std::string& name, Vector2 wantedPixels, bool silhouette) {
    if (libraryGeneration_ != SpriteLibrary::generation()) {
        if (beforeChange_) beforeChange_();
        Clear();
        libraryGeneration_ = SpriteLibrary::generation();
    }
    if (!SpriteLibrary::Exists(name)) return {};
    Vector2 natural = SpriteLibrary::PixelSize(name);
    if (natural.x <= 0.f || natural.y <= 0.f) natural = Vector2(1.f);
    const float scale = std::max(wantedPixels.x / natural.x, wantedPixels.y / natural.y);
    const int step = ScaleStep(scale);
    const auto key = std::make_tuple(name, step, silhouette);
    if (auto found = entries_.find(key); found != entries_.end()) {
        found->second.lastUsed = frame_;
        return found->second.region;
    }
    const float stepScale = StepScale(step);
    const int width = std::clamp(static_cast<int>(std::ceil(natural.x * stepScale)), 1, kMaxPixels);
    const int height = std::clamp(static_cast<int>(std::ceil(natural.y * stepScale)), 1, kMaxPixels);
    Entry entry = Rasterise(name, width, height, silhouette);
    entry.lastUsed = frame_;
    // A failed picture is remembered too, so it is not tried (and logged) every frame.
    return entries_.emplace(key, entry).first->second.region;
}

SpriteTextureCache::Entry SpriteTextureCache::Rasterise(const std::string& name, int width, int height,
                                                        bool silhouette) {
    Entry entry;
    const std::string* source = SpriteLibrary::Source(name);
    if (!source) return entry;
    ++rasterisations_;
    std::string error;
    SDL_Surface* picture = SvgRasteriser::Rasterise(*source, width, height, error);
    if (!picture) {
        Log::Warning("Sprite \"" + name + "\" could not be rasterised: " + error);
        return entry;
    }
    if (silhouette) picture = WhiteSilhouette(picture);
    if (!picture) return entry;
    // Smooth filtering reads up to a pixel beyond the last one that shows.
    const SDL_Rect shown = PictureExtent::Shown(*picture, 1);
    const int largest = std::min(kLargestPacked, pageSize_ / 2);
    const bool small = picture->w <= largest && picture->h <= largest;
    if (!small || !Pack(*picture, entry)) {
        if (SDL_Texture* texture = TexturePixels::Upload(renderer_, *picture, pixels_)) {
            entry.region = {texture, {0, 0, picture->w, picture->h}, picture->w, picture->h};
            entry.page = -1;
        }
    }
    SDL_FreeSurface(picture);
    if (entry.region && shown.w > 0) {
        entry.region.shown = {entry.region.rect.x + shown.x, entry.region.rect.y + shown.y, shown.w, shown.h};
    }
    return entry;
}

bool SpriteTextureCache::Pack(SDL_Surface& picture, Entry& entry) {
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
        if (PackInto(i, picture, entry)) return true;
    }
    if (static_cast<int>(pages_.size()) < kMaxPages) {
        if (SDL_Texture* texture = TexturePixels::Blank(renderer_, pageSize_, pageSize_, pixels_)) {
            pages_.push_back({texture});
            return PackInto(static_cast<int>(pages_.size()) - 1, picture, entry);
        }
        return false;
    }
    // Every page is full of pictures from other zooms and scales: start the atlas afresh;
    // the pictures still in use are rasterised again when next asked for.
    if (beforeChange_) beforeChange_();
    ClearPages();
    return !pages_.empty() && PackInto(0, picture, entry);
}

bool SpriteTextureCache::PackInto(int pageIndex, SDL_Surface& picture, Entry& entry) {
    Page& page = pages_[static_cast<size_t>(pageIndex)];
    const int width = picture.w + 2 * kPadding;
    const int height = picture.h + 2 * kPadding;
    if (page.cursor + width > pageSize_) {  // next shelf
        page.shelfTop += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursor = 0;
    }
    if (page.shelfTop + height > pageSize_) return false;
    // The picture with its border, in the page's pixel format.
    SDL_Surface* padded = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!padded) return false;
    SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
    SDL_Rect inner{kPadding, kPadding, picture.w, picture.h};
    SDL_BlitSurface(&picture, nullptr, padded, &inner);
    ExtrudeBorder(*padded);
    const SDL_Rect cell{page.cursor, page.shelfTop, width, height};
    const bool uploaded = SDL_UpdateTexture(page.texture, &cell, padded->pixels, padded->pitch) == 0;
    if (uploaded && pixels_) pixels_->Update(page.texture, *padded, &cell);
    SDL_FreeSurface(padded);
    if (!uploaded) return false;
    entry.region = {
        page.texture, {cell.x + kPadding, cell.y + kPadding, picture.w, picture.h}, pageSize_, pageSize_};
    entry.page = pageIndex;
    page.cursor += width;
    page.shelfHeight = std::max(page.shelfHeight, height);
    ++page.live;
    return true;
}

void SpriteTextureCache::ClearPages() {
    std::erase_if(entries_, [](const auto& item) { return item.second.page >= 0; });
    for (Page& page : pages_) page = {page.texture};
}

void SpriteTextureCache::Release(const Entry& entry) {
    if (entry.page < 0) {
        TexturePixels::Destroy(entry.region.texture, pixels_);
        return;
    }
    Page& page = pages_[static_cast<size_t>(entry.page)];
    // An emptied page is packed again from its top.
    if (--page.live == 0) page = {page.texture};
}

void SpriteTextureCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kFramesKept) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
