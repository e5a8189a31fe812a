/*
 * Runs the first scene from the consent check to the main scene. Start either shows the privacy
 * panel and waits, or goes straight to StartLoading, which the accept button also calls. From
 * there two coroutines run side by side: one fills the bar and loads the main scene, the other
 * changes the label's text.
 */
#include "game/flow/SplashSceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/ExternalLinks.h"

void SplashSceneManager::Start() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    CheckForPrivacyPolicy();
}

void SplashSceneManager::CheckForPrivacyPolicy() {
    // Only the key's existence counts, so a stored 0 would also skip the question.
    if (engine::PlayerPrefs::HasKey(PrivacyPolicy)) {
        StartLoading();
    } else {
        // Said once, so a run without a player (--frames) shows why it stays on this screen.
        engine::Log::Info("Splash: waiting for the privacy policy to be accepted (AcceptPolicyButton)");
        SetActive(privacyPanel, true);
        SetActive(loadingPanel, false);
    }
}

void SplashSceneManager::OnPrivacyButtonPressed() {
    engine::Application::OpenURL(ExternalLinks::PrivacyPolicyUrl());
}

void SplashSceneManager::OnAcceptPolicyButtonPressed() {
    engine::PlayerPrefs::SetInt(PrivacyPolicy, 1);
    StartLoading();
}

void SplashSceneManager::StartLoading() {
    SetActive(privacyPanel, false);
    SetActive(loadingPanel, true);
    StartCoroutine(LoadMainMenuScene());
}

engine::Routine SplashSceneManager::LoadMainMenuScene() {
    // The fill and the wait below share kLoadingSeconds, so the bar is full about when the scene
    // changes.
    if (loadingBarFillImage) engine::tween::Fill(*loadingBarFillImage, 1.f, kLoadingSeconds);
    // Not awaited, so the texts change while this routine waits.
    StartCoroutine(UpdateLoadingTexts());
    co_await engine::WaitForSeconds(kLoadingSeconds);
    engine::Engine::current()->sceneManager().LoadScene(kMainSceneBuildIndex);
}

engine::Routine SplashSceneManager::UpdateLoadingTexts() {
    // Without texts the label keeps what it shows.
    ShowLoadingText(0);
    // Text i appears after about i * 0.5 s: the eighth at 3.5 s, while a ninth would be due at 4
    // s, just as the main scene loads.
    for (size_t i = 0; i < loadingTexts.size(); ++i) {
        ShowLoadingText(i);
        co_await engine::WaitForSeconds(kLoadingTextSeconds);
    }
}

void SplashSceneManager::ShowLoadingText(size_t index) {
    // The index check also covers an empty list, for which index 0 is still asked.
    if (loadingDisplayText && index < loadingTexts.size()) loadingDisplayText->text = loadingTexts[index];
}

void SplashSceneManager::SetActive(const engine::Ref<engine::GameObject>& panel, bool active) {
    if (panel) panel->SetActive(active);
}
