#pragma once
// The first scene of the game (build index 0): the privacy consent screen, shown on the
// very first start, and the loading screen with its bar and loading texts, which leads to
// the main scene. Controls: PrivacyPolicyButton, AcceptPolicyButton.
#include "engine/core/Scene.h"

class UiFactory;
class SplashSceneManager;

namespace engine {
class RectTransform;
}

class SplashScene {
public:
    static constexpr int kBuildIndex = 0;
    static constexpr const char* kName = "Splash";

    static void Build(engine::Scene& scene);

private:
    static void BuildPrivacyPanel(UiFactory& ui, engine::RectTransform& canvas, SplashSceneManager& manager);
    static void BuildLoadingPanel(UiFactory& ui, engine::RectTransform& canvas, SplashSceneManager& manager);
};
