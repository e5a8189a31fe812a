#pragma once
// Small measurements of synthesised signals for the audio tests.
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine::testing {

// Upward zero crossings in [from, to): one per cycle of a periodic wave.
inline int RisingCrossings(const std::vector<float>& s, size_t from, size_t to) {
    int count = 0;
    for (size_t i = from + 1; i < to && i < s.size(); ++i) {
        if (s[i - 1] < 0.f && s[i] >= 0.f) ++count;
    }
    return count;
}

// Root-mean-square level of [from, to).
inline float RmsOf(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0.0;
    size_t n = 0;
    for (size_t i = from; i < to && i < s.size(); ++i, ++n) sum += static_cast<double>(s[i]) * s[i];
    return n ? static_cast<float>(std::sqrt(sum / n)) : 0.f;
}

}  // namespace engine::testing
