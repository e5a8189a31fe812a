#pragma once
// DemoScene: a small scene that shows the whole engine path until the game's own scenes
// are built in: a camera, a few sprites that move, a title, a button named "DemoButton"
// (its click logs "Demo button clicked", plays a synthesised chime and throws a particle
// burst) and a looping synthesised tune.
namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

class DemoScene {
public:
    DemoScene() = delete;

    static constexpr int kBuildIndex = 1;
    static constexpr const char* kName = "Main";
    static constexpr const char* kButtonName = "DemoButton";

    // Registers the demo as build index 1, "Main".
    static void Register(engine::SceneManager& scenes);
    static void Build(engine::Scene& scene);

private:
    static void BuildWorld(engine::Scene& scene);
    static void BuildInterface(engine::Scene& scene);
};
