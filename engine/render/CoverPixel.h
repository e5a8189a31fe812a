#pragma once
// CoverPixel: what a frame the engine fills (FrameRaster) holds for one pixel while its
// shapes are laid under each other, nearest first: the colour seen so far, premultiplied by
// how much of the pixel it covers, and that coverage, all 0..1, in the byte order of the
// pictures (blue, green, red, alpha). Laying a colour under it adds what still shows
// through; a pixel covered to within a 65536th is full, and what lies under it cannot show.
//
// Lanes: the four channels of one colour as floats, reckoned together with SSE2 on x86 and
// one by one elsewhere (or where CANDY_PLAIN_LANES is defined: the tests check both).
#include <cstdint>

#if defined(__SSE2__) && !defined(CANDY_PLAIN_LANES)
#include <emmintrin.h>
#endif

namespace engine {

#if defined(__SSE2__) && !defined(CANDY_PLAIN_LANES)
using Lanes = __m128;
#else
struct Lanes {
    float v[4];
};
#endif

namespace lanes {

// A colour's bytes (0xAARRGGBB) as blue, green, red, alpha, 0..255.
Lanes FromBytes(uint32_t colour);
// a + (b - a) * t
Lanes Lerp(Lanes a, Lanes b, float t);
Lanes Times(Lanes a, const float (&factors)[4]);

}  // namespace lanes

struct alignas(16) CoverPixel {
    float b = 0.f, g = 0.f, r = 0.f, a = 0.f;

    static constexpr float kFull = 1.f - 1.f / 65536.f;

    // A straight-alpha colour (blue, green, red, alpha), each channel multiplied by its factor
    // of scale (1/255 takes 0..255 to 0..1), laid under this pixel. True when the pixel is
    // full afterwards.
    bool LayUnder(Lanes colour, const float (&scale)[4]);
    // The pixel over an opaque colour (0xRRGGBB): the colour seen, 0xFFRRGGBB.
    uint32_t Over(uint32_t below) const;
};

#if defined(__SSE2__) && !defined(CANDY_PLAIN_LANES)

namespace lanes {

inline Lanes FromBytes(uint32_t colour) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(colour)), zero);
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero));
}

inline Lanes Lerp(Lanes a, Lanes b, float t) {
    return _mm_add_ps(a, _mm_mul_ps(_mm_sub_ps(b, a), _mm_set1_ps(t)));
}

inline Lanes Times(Lanes a, const float (&factors)[4]) { return _mm_mul_ps(a, _mm_loadu_ps(factors)); }

inline Lanes Alpha(Lanes v) { return _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 3)); }

}  // namespace lanes

inline bool CoverPixel::LayUnder(Lanes colour, const float (&scale)[4]) {
    const __m128 straight = lanes::Times(colour, scale);
    // Colour lanes take the alpha, the alpha lane stays as it is.
    const __m128 colourLanes = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    const __m128 weights =
        _mm_or_ps(_mm_and_ps(lanes::Alpha(straight), colourLanes), _mm_set_ps(1.f, 0.f, 0.f, 0.f));
    __m128 cover = _mm_load_ps(&b);
    const __m128 open = _mm_sub_ps(_mm_set1_ps(1.f), lanes::Alpha(cover));
    cover = _mm_add_ps(cover, _mm_mul_ps(_mm_mul_ps(straight, weights), open));
    _mm_store_ps(&b, cover);
    return _mm_cvtss_f32(lanes::Alpha(cover)) >= kFull;
}

inline uint32_t CoverPixel::Over(uint32_t below) const {
    const __m128 cover = _mm_load_ps(&b);
    const __m128 open = _mm_max_ps(_mm_sub_ps(_mm_set1_ps(1.f), lanes::Alpha(cover)), _mm_setzero_ps());
    const __m128 seen = _mm_add_ps(
        _mm_add_ps(_mm_mul_ps(cover, _mm_set1_ps(255.f)), _mm_mul_ps(open, lanes::FromBytes(below))),
        _mm_set1_ps(0.5f));
    const __m128i words = _mm_packs_epi32(_mm_cvttps_epi32(seen), _mm_setzero_si128());
    const auto bytes = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    return 0xFF000000u | (bytes & 0x00FFFFFFu);
}

#else

namespace lanes {

inline Lanes FromBytes(uint32_t colour) {
    Lanes out;
    for (int i = 0; i < 4; ++i) out.v[i] = static_cast<float>((colour >> (8 * i)) & 0xFFu);
    return out;
}

inline Lanes Lerp(Lanes a, Lanes b, float t) {
    for (int i = 0; i < 4; ++i) a.v[i] += (b.v[i] - a.v[i]) * t;
    return a;
}

inline Lanes Times(Lanes a, const float (&factors)[4]) {
    for (int i = 0; i < 4; ++i) a.v[i] *= factors[i];
    return a;
}

}  // namespace lanes

inline bool CoverPixel::LayUnder(Lanes colour, const float (&scale)[4]) {
    const Lanes straight = lanes::Times(colour, scale);
    const float open = 1.f - a;
    const float alpha = straight.v[3];
    b += straight.v[0] * alpha * open;
    g += straight.v[1] * alpha * open;
    r += straight.v[2] * alpha * open;
    a += alpha * open;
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
