#pragma once
// TextOutline: the rim around a line of text as one picture. A rim is the line's glyphs
// shifted in eight directions by a number of pixels and laid over each other; drawn as
// eight copies it fills eight times the line's pixels every frame, which a crowd of damage
// numbers makes the costliest part of a frame on a software renderer. Built once here (each
// shifted copy read with the same smooth filtering a renderer would use, the copies laid
// over each other as blending would), it is one picture, drawn in the rim's colour.
#include <SDL2/SDL_surface.h>

namespace engine {

class TextOutline {
public:
    // The rim of a white line picture (any pixel format; only its coverage counts), shifted
    // by offset pixels (> 0), as a white picture with margin = ceil(offset) + 1 pixels more on
    // every side than the line. Null when the picture cannot be made.
    static SDL_Surface* Build(SDL_Surface& line, float offset, int& margin);
};

}  // namespace engine
