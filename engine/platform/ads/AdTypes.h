#pragma once
// The plain values an advertising service trades in: requests, errors, rewards, paid values,
// banner sizes and places.
#include <cstdint>
#include <string>

namespace engine {

// What is asked of the network with each load. Nothing is targeted: every request is empty.
struct AdRequest {};

// Why a load or a show went wrong.
struct AdError {
    int code = 0;
    std::string message;

    // The text the game logs: "<message> (code <code>)".
    std::string description() const { return message + " (code " + std::to_string(code) + ")"; }
};

// What a watched rewarded ad earns.
struct Reward {
    std::string type;
    double amount = 0.0;
};

// The estimated earnings of one impression.
struct AdValue {
    int64_t valueMicros = 0;   // millionths of the currency unit
    std::string currencyCode;  // "USD", "EUR", ...
};

enum class AdPosition { Top, Bottom };

// A banner's size in density-independent points; the standard banner is 320 x 50.
struct AdSize {
    int width = 320;
    int height = 50;

    static AdSize Banner() { return {320, 50}; }
};

}  // namespace engine
