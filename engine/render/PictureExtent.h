#pragma once
// PictureExtent: the box of a picture outside which every pixel is fully transparent. A
// picture drawn with blending changes nothing there, so the renderer fills only the box (a
// wrapped candy or a thin slash leaves most of its square untouched).
#include <SDL2/SDL_rect.h>

struct SDL_Surface;

namespace engine {

class PictureExtent {
public:
    // The smallest rectangle holding every pixel that is not fully transparent, grown by
    // margin pixels on each side within the picture, in the picture's pixels; empty (w = 0)
    // when every pixel is transparent or the picture cannot be read.
    static SDL_Rect Shown(SDL_Surface& picture, int margin);
};

}  // namespace engine
