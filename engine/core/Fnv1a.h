#pragma once
// Fnv1a: the 64-bit FNV-1a hash, for fingerprints that must come out the same on every run
// and every machine (std::hash promises neither).
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

class Fnv1a {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= kPrime;
        }
    }
    // A separator between fields, so "ab" then "c" and "a" then "bc" differ.
    void EndField() { Add(std::string_view("\0", 1)); }
    uint64_t value() const { return hash_; }
    // 16 hexadecimal digits.
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

private:
    static constexpr uint64_t kPrime = 0x100000001b3ull;
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
