/*
 * Draws come from one process-wide 256-bit state that NextBits steps forward. InitState or Reset
 * sets that state, and the integer, float and geometric draws then map its raw bits onto their
 * ranges. Replaying a run therefore takes the same seed and the same calls in the same order.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

// xoshiro256** state, seeded through splitmix64.
constexpr uint64_t kFreshState[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                                     1ull};
uint64_t state[4] = {kFreshState[0], kFreshState[1], kFreshState[2], kFreshState[3]};

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Uniform whole number in [0, n) for n > 0, by multiply-shift of 32 random bits.
uint32_t Below(uint32_t n) {
    // The product stays below n * 2^32, so its top half is below n: bits of 0x80000000 with n = 6
    // give 3.
    const uint64_t bits = Random::NextBits() >> 32;
    return static_cast<uint32_t>((bits * n) >> 32);
}

}  // namespace

void Random::Reset() { std::copy(std::begin(kFreshState), std::end(kFreshState), std::begin(state)); }

void Random::InitState(uint64_t seed) {
    // SplitMix advances seed by reference, so the four words differ and the state cannot be all
    // zero, which NextBits would never leave.
    for (auto& word : state) word = SplitMix(seed);
}

uint64_t Random::NextBits() {
    const uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    if (max > min) {
        const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(min + static_cast<int64_t>(Below(span)));
    }
    // Range(5, 2) has a span of 3 and returns 5, 4 or 3.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
    return static_cast<int>(min - static_cast<int64_t>(Below(span)));
}

float Random::value() {
    // 24 bits mapped onto [0, 1] with both ends reachable.
    const auto bits = static_cast<uint32_t>(NextBits() >> 40);
    return static_cast<float>(bits) / 16777215.f;
}

float Random::Range(float min, float max) {
    const float t = value();
    const float r = min + (max - min) * t;
    // Guard against rounding past the bounds.
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    return r < lo ? lo : (r > hi ? hi : r);
}

Vector3 Random::onUnitSphere() {
    const float z = Range(-1.f, 1.f);
    const float angle = Range(0.f, 6.2831853f);
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector2 Random::insideUnitCircle() {
    const float angle = Range(0.f, 6.2831853f);
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, and that
    // inner disc holds a quarter of the area.
    const float r = std::sqrt(value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

}  // namespace engine
