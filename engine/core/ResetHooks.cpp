#include "engine/core/ResetHooks.h"

#include <vector>

namespace engine {

namespace {

// Built on first use: resets are added from initialisers of other files.
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

bool ResetHooks::Add(std::function<void()> reset) {
    Hooks().push_back(std::move(reset));
    return true;
}

void ResetHooks::RunAll() {
    for (const auto& reset : Hooks()) reset();
}

}  // namespace engine
