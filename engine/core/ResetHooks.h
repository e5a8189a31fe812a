#pragma once
// ResetHooks: the process-wide state of the layers above the engine (the game's content
// library, ...), put back by the process reset (engine::testing::ProcessReset) along with the
// engine's own, without the engine knowing what it is. A layer adds its reset once, usually
// from a namespace-scope initialiser next to the state:
//
//   [[maybe_unused]] const bool kResetRegistered = engine::ResetHooks::Add(&Library::Reset);
#include <functional>

namespace engine {

class ResetHooks {
public:
    // Adds a reset, run after the ones added before it. Returns true (for initialisers).
    static bool Add(std::function<void()> reset);
    // Runs every reset added, in the order they were added.
    static void RunAll();
};

}  // namespace engine
