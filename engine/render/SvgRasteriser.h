#pragma once
// SvgRasteriser: SVG text made into a picture of a given size, without any video device. The
// renderer draws from these pictures; the content check asks whether a sprite makes one at
// all, so a file that is no picture is refused before play instead of warning when drawn.
#include <string>

struct SDL_Surface;

namespace engine {

class SvgRasteriser {
public:
    SvgRasteriser() = delete;

    // The picture (the caller frees it with SDL_FreeSurface), or nullptr with the SVG
    // reader's words in error.
    static SDL_Surface* Rasterise(const std::string& source, int width, int height, std::string& error);
    // Whether the text makes a picture; false with the problem ("is empty, not an SVG
    // picture", "is not an SVG picture that can be drawn (...)").
    static bool CanDraw(const std::string& source, std::string& problem);
};

}  // namespace engine
