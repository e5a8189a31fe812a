#pragma once
// AlphaMask: the opacity (0 to 255) of every pixel of a picture, read once from whatever pixel
// format the picture has, for code that looks at a picture's shape (where it shows, its rim).
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

class AlphaMask {
public:
    // Reads the picture; false (and an empty mask) when it cannot be read.
    bool Read(SDL_Surface& picture);

    int width() const { return width_; }
    int height() const { return height_; }
    // The opacity of a pixel; 0 outside the picture.
    int At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
        return alpha_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                      static_cast<std::size_t>(x)];
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> alpha_;  // row by row from the top
};

}  // namespace engine
