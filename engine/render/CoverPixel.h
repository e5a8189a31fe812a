#pragma once
// CoverPixel: what a frame the engine fills (FrameRaster) holds for one pixel while its
// shapes are laid under each other, nearest first: the colour seen so far, premultiplied by
// how much of the pixel it covers, and that coverage, all 0..1, in the byte order of the
// pictures (blue, green, red, alpha). Laying a colour under it adds what still shows
// through; a pixel covered to within a 65536th is full, and what lies under it cannot show.
// On x86 the four channels are reckoned together with SSE2.
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

struct alignas(16) CoverPixel {
    float b = 0.f, g = 0.f, r = 0.f, a = 0.f;

    static constexpr float kFull = 1.f - 1.f / 65536.f;

    // A straight-alpha colour (0xAARRGGBB), each channel first multiplied by its factor of
    // scale (blue, green, red, alpha; 1/255 takes a byte to 0..1), laid under this pixel.
    // True when the pixel is full afterwards.
    bool LayUnder(uint32_t colour, const float (&scale)[4]);
    // The pixel over an opaque colour (0xRRGGBB): the colour seen, 0xFFRRGGBB.
    uint32_t Over(uint32_t below) const;
};

#if defined(__SSE2__)

namespace coverlanes {

inline __m128 Bytes(uint32_t colour) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(colour)), zero);
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero));
}

inline __m128 Alpha(__m128 v) { return _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 3)); }

}  // namespace coverlanes

inline bool CoverPixel::LayUnder(uint32_t colour, const float (&scale)[4]) {
    using namespace coverlanes;
    const __m128 straight = _mm_mul_ps(Bytes(colour), _mm_loadu_ps(scale));
    // Colour lanes take the alpha, the alpha lane stays as it is.
    const __m128 colourLanes = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    const __m128 weights = _mm_or_ps(_mm_and_ps(Alpha(straight), colourLanes), _mm_set_ps(1.f, 0.f, 0.f, 0.f));
    __m128 cover = _mm_load_ps(&b);
    const __m128 open = _mm_sub_ps(_mm_set1_ps(1.f), Alpha(cover));
    cover = _mm_add_ps(cover, _mm_mul_ps(_mm_mul_ps(straight, weights), open));
    _mm_store_ps(&b, cover);
    return _mm_cvtss_f32(Alpha(cover)) >= kFull;
}

inline uint32_t CoverPixel::Over(uint32_t below) const {
    using namespace coverlanes;
    const __m128 cover = _mm_load_ps(&b);
    const __m128 open = _mm_max_ps(_mm_sub_ps(_mm_set1_ps(1.f), Alpha(cover)), _mm_setzero_ps());
    const __m128 seen = _mm_add_ps(_mm_add_ps(_mm_mul_ps(cover, _mm_set1_ps(255.f)), _mm_mul_ps(open, Bytes(below))),
                                   _mm_set1_ps(0.5f));
    const __m128i words = _mm_packs_epi32(_mm_cvttps_epi32(seen), _mm_setzero_si128());
    const auto bytes = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    return 0xFF000000u | (bytes & 0x00FFFFFFu);
}

#else

inline bool CoverPixel::LayUnder(uint32_t colour, const float (&scale)[4]) {
    float straight[4];
    for (int i = 0; i < 4; ++i) straight[i] = static_cast<float>((colour >> (8 * i)) & 0xFFu) * scale[i];
    const float open = 1.f - a;
    b += straight[0] * straight[3] * open;
    g += straight[1] * straight[3] * open;
    r += straight[2] * straight[3] * open;
    a += straight[3] * open;
    return a >= kFull;
}

inline uint32_t CoverPixel::Over(uint32_t below) const {
    const float open = a < 1.f ? 1.f - a : 0.f;
    const float cover[3] = {b, g, r};
    uint32_t seen = 0xFF000000u;
    for (int i = 0; i < 3; ++i) {
        const float value = cover[i] * 255.f + open * static_cast<float>((below >> (8 * i)) & 0xFFu) + 0.5f;
        seen |= static_cast<uint32_t>(value < 0.f ? 0.f : value > 255.f ? 255.f : value) << (8 * i);
    }
    return seen;
}

#endif

}  // namespace engine
