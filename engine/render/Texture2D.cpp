/*
 * Keeps a picture as one flat row-major vector of four-byte pixels and moves it in and out of SDL.
 * Decoding wraps the given bytes in a read-only stream, converts the result to the byte order of
 * Pixel32 and copies it row by row. Encoding lends the vector to an SDL surface and lets SDL_image
 * write through a set of stream callbacks into a byte vector. Those callbacks find their state
 * through the stream's user pointer, so the ByteSink has to outlive the stream.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// An SDL stream that writes into a growing byte vector (SDL has none of its own).
struct ByteSink {
    std::vector<uint8_t>* bytes = nullptr;
    size_t position = 0;
};

ByteSink& SinkOf(SDL_RWops* stream) { return *static_cast<ByteSink*>(stream->hidden.unknown.data1); }

Sint64 SinkSize(SDL_RWops* stream) { return static_cast<Sint64>(SinkOf(stream).bytes->size()); }

// The position may move past the end: the next SinkWrite then fills the gap with zeros. A target
// before the start leaves the position alone and returns -1, which is what SDL_SetError yields.
Sint64 SinkSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    ByteSink& sink = SinkOf(stream);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.position)
                                                : static_cast<Sint64>(sink.bytes->size());
    if (base + offset < 0) return SDL_SetError("seek before the start of the picture's bytes");
    sink.position = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(sink.position);
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SinkWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    ByteSink& sink = SinkOf(stream);
    const size_t length = size * count;
    // Grows the vector just as far as this write reaches, so writing after a seek back overwrites
    // in place. With 10 bytes held and position 8, a write of 4 resizes to 12 and replaces the
    // last two.
    if (sink.bytes->size() < sink.position + length) sink.bytes->resize(sink.position + length);
    std::memcpy(sink.bytes->data() + sink.position, data, length);
    sink.position += length;
    return count;
}

// Frees just the stream object; the sink and its bytes belong to the caller and stay readable
// after closing.
int SinkClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

SDL_RWops* OpenSink(ByteSink& sink) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->size = SinkSize;
    stream->seek = SinkSeek;
    stream->read = SinkRead;
    stream->write = SinkWrite;
    stream->close = SinkClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &sink;
    return stream;
}

}  // namespace

// The pixel count uses the clamped members, so width_ and height_ must stay declared before
// pixels_.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

Texture2D Texture2D::FromArgb(const std::vector<uint32_t>& pixels, int width, int height) {
    Texture2D texture(width, height);
    // Surplus input is ignored and missing pixels stay transparent black. As an example of the
    // unpacking, 0xFF102030 becomes r 0x10, g 0x20, b 0x30, a 0xFF.
    const size_t count = std::min(pixels.size(), texture.pixels_.size());
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        texture.pixels_[i] = {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                              static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)};
    }
    return texture;
}

Pixel32 Texture2D::GetPixel(int x, int y) const {
    return Inside(x, y) ? pixels_[static_cast<size_t>(y) * width_ + x] : Pixel32{};
}

void Texture2D::SetPixel(int x, int y, Pixel32 pixel) {
    if (Inside(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = pixel;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes, std::string& problem) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it on failure too.
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        problem = std::string("not a picture SDL_image can read (") + IMG_GetError() + ")";
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        problem = std::string("the picture could not be converted to 32-bit colour (") + SDL_GetError() + ")";
        return false;
    }
    // Members change from here on, after both steps that can fail, which keeps the old picture
    // intact on an error.
    width_ = rgba->w;
    height_ = rgba->h;
    pixels_.assign(static_cast<size_t>(width_) * height_, {});
    SDL_LockSurface(rgba);
    for (int y = 0; y < height_; ++y) {
        // Rows are copied one at a time because the surface's pitch may be larger than width * 4.
        std::memcpy(pixels_.data() + static_cast<size_t>(y) * width_,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(width_) * sizeof(Pixel32));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG(std::string& problem) const {
    std::vector<uint8_t> bytes;
    // The surface borrows pixels_ without copying, so freeing it leaves them alone. The const_cast
    // is there because SDL takes a non-const pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel32*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        problem = std::string("the picture could not be prepared (") + SDL_GetError() + ")";
        return bytes;
    }
    ByteSink sink{&bytes};
    SDL_RWops* stream = OpenSink(sink);
    const bool encoded = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    if (!encoded) {
        problem = std::string("the picture could not be encoded as PNG (") + IMG_GetError() + ")";
        // A failed encode may have written part of a file already; clearing keeps the promise of
        // an empty result.
        bytes.clear();
    }
    return bytes;
}

}  // namespace engine
