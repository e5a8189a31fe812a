#pragma once
// Scenes by build index and name. A scene is built in code by a registered builder; a load
// requested during a frame happens at the end of that frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Scene;
class Engine;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void Register(int buildIndex, std::string name, Builder builder);
    // Requests a load at the end of the current frame. False (and an error log) for an
    // unknown scene.
    bool LoadScene(int buildIndex);
    bool LoadScene(const std::string& name);
    // Loads again the scene that is active now.
    bool ReloadActiveScene();
    // Loads now, outside a frame (start-up and tests).
    bool LoadSceneImmediately(int buildIndex);

    bool HasPendingLoad() const { return pending_.has_value(); }
    // The engine calls this at the end of each frame.
    void ProcessPendingLoad();
    Scene& GetActiveScene() const;

private:
    struct Entry {
        int index;
        std::string name;
        Builder builder;
    };
    const Entry* Find(int buildIndex) const;
    void Load(const Entry& entry);

    Engine& engine_;
    std::vector<Entry> entries_;
    std::optional<int> pending_;
};

}  // namespace engine
