#pragma once
// ProcessReset: puts every process-wide service back the way a fresh process finds it, so one
// test cannot leave state behind for the next. SceneHarness runs it before anything else.
//
// The engine's services: input, player preferences (forgotten in memory; the next read takes
// the current save folder's file), the screen size, the sorting layers, the physics layer
// names and collision matrix, the sprite and sound libraries, the audio system, time, the
// random generator and the content store's root. Then every reset that the layers above the
// engine added to ResetHooks (the game's content library).
namespace engine::testing {

class ProcessReset {
public:
    ProcessReset() = delete;

    static void Run();
};

}  // namespace engine::testing
