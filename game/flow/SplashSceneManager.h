#pragma once
// The first scene. On the very first start it asks the player to accept the privacy policy
// (a button opens the policy's page); once the player preference "PrivacyPolicy" exists the
// question never comes again, whatever value it holds. Then the loading screen fills its
// bar over four seconds while the loading texts change every half second (at most eight
// appear) and the main scene takes over.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SplashSceneManager : public engine::Component {
public:
    static constexpr const char* PrivacyPolicy = "PrivacyPolicy";
    // The whole application aims at this many frames per second.
    static constexpr int kTargetFrameRate = 300;
    static constexpr float kLoadingSeconds = 4.f;
    static constexpr float kLoadingTextSeconds = 0.5f;
    static constexpr int kMainSceneBuildIndex = 1;

    // Authored
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> privacyPanel;
    engine::Ref<engine::Image> loadingBarFillImage;
    engine::Ref<engine::Text> loadingDisplayText;
    std::vector<std::string> loadingTexts;

    // The consent screen's buttons.
    void OnPrivacyButtonPressed();
    void OnAcceptPolicyButtonPressed();

    void Start() override;

private:
    void CheckForPrivacyPolicy();
    void StartLoading();
    engine::Routine LoadMainMenuScene();
    engine::Routine UpdateLoadingTexts();
    static void SetActive(const engine::Ref<engine::GameObject>& panel, bool active);
    void ShowLoadingText(size_t index);
};
