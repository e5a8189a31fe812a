#pragma once
// Texture2D: a picture held in memory, 32-bit colour with alpha (red, green, blue, alpha, a
// byte each), rows from the top. It decodes image files (PNG and the other formats SDL_image
// reads) and encodes itself as PNG; the screen read back from the renderer becomes one too.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Pixel32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel32&) const = default;
};

class Texture2D {
public:
    // width x height clear (transparent black) pixels; sizes below 1 count as 1.
    Texture2D(int width, int height);
    // From 0xAARRGGBB pixels, rows from the top, as Renderer::ReadPixels gives them.
    static Texture2D FromArgb(const std::vector<uint32_t>& pixels, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixel at (x, y), counted from the top-left; clear outside the picture.
    Pixel32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel32 pixel);

    // Decodes image bytes and takes the picture's size and pixels. On bytes that are no
    // picture it returns false with the reason in problem and stays as it was.
    bool LoadImage(std::span<const uint8_t> bytes, std::string& problem);
    // The picture as the bytes of a PNG file; empty with the reason in problem on failure.
    std::vector<uint8_t> EncodeToPNG(std::string& problem) const;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_;
    int height_;
    std::vector<Pixel32> pixels_;
};

}  // namespace engine
