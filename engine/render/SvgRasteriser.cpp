/*
 * Turns SVG text in memory into an SDL surface of the requested size. The check for drawable text
 * runs the same path at a tiny size and throws the result away, so it accepts what real drawing
 * would parse. Failures come back as text, not as log entries.
 */
#include "engine/render/SvgRasteriser.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <limits>

namespace engine {

namespace {

// Small enough to cost next to nothing; drawing at any size parses the same document.
constexpr int kTrialPixels = 8;

// True for empty text too. The unsigned char matters: isspace is undefined for negative values,
// which UTF-8 bytes can be as plain char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

SDL_Surface* SvgRasteriser::Rasterise(const std::string& source, int width, int height, std::string& error) {
    // SDL takes the length as an int, so a longer text would be cut or turn negative in the cast
    // below.
    if (source.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "the SVG text is too large";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    if (!stream) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(stream, width, height);
    // The stream only points into source, so it is closed after loading and before source can go
    // away.
    SDL_RWclose(stream);
    if (!picture) error = IMG_GetError();
    return picture;
}

bool SvgRasteriser::CanDraw(const std::string& source, std::string& problem) {
    if (IsBlank(source)) {
        problem = "is empty, not an SVG picture";
        return false;
    }
    std::string error;
    SDL_Surface* picture = Rasterise(source, kTrialPixels, kTrialPixels, error);
    if (!picture) {
        problem = "is not an SVG picture that can be drawn (" + error + ")";
        return false;
    }
    SDL_FreeSurface(picture);
    return true;
}

}  // namespace engine
