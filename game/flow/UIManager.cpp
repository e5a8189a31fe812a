/*
 * Switches panels on and off from two sources: a state broadcast picks the one state panel to
 * show, while pause events and direct calls toggle the overlays. Awake has to run before the first
 * state change, because ShowPanel walks the list that Awake fills.
 */
#include "game/flow/UIManager.h"

#include "game/flow/GameManager.h"

void UIManager::Awake() {
    // The overlays are left out of this list, so a state change does not hide them. The list is
    // built once, so a panel assigned later would not be switched.
    panels_ = {menuPanel,          weaponSelectionPanel, gamePanel, gameoverPanel,
               stageCompletePanel, waveTransitionPanel,  shopPanel};
    pausedConnection_ = GameManager::onGamePaused.Connect([this] { GamePausedCallback(); });
    resumedConnection_ = GameManager::onGameResumed.Connect([this] { GameResumedCallback(); });
    // The overlays start hidden, however the scene was authored.
    SetActive(pausePanel, false);
    HideRestartConfirmationPanel();
    HideCharacterSelection();
    HideSettings();
}

void UIManager::GameStateChangedCallback(GameState gameState) {
    switch (gameState) {
        case GameState::MENU: ShowPanel(menuPanel); break;
        case GameState::WEAPONSELECTION: ShowPanel(weaponSelectionPanel); break;
        case GameState::GAME: ShowPanel(gamePanel); break;
        case GameState::GAMEOVER: ShowPanel(gameoverPanel); break;
        case GameState::STAGECOMPLETE: ShowPanel(stageCompletePanel); break;
        case GameState::WAVETRANSITION: ShowPanel(waveTransitionPanel); break;
        case GameState::SHOP: ShowPanel(shopPanel); break;
    }
}

void UIManager::ShowPanel(const engine::Ref<engine::GameObject>& panel) {
    // One pass both hides the old panel and shows the new one, so no record of the current panel
    // is needed. If the state's panel is unset, the others are still hidden.
    for (const auto& p : panels_) SetActive(p, p == panel);
}

void UIManager::SetActive(const engine::Ref<engine::GameObject>& panel, bool active) {
    if (panel) panel->SetActive(active);
}

void UIManager::ShowRestartConfirmationPanel() { SetActive(restartConfirmationPanel, true); }
void UIManager::HideRestartConfirmationPanel() { SetActive(restartConfirmationPanel, false); }
void UIManager::ShowCharacterSelection() { SetActive(characterSelectionPanel, true); }
void UIManager::HideCharacterSelection() { SetActive(characterSelectionPanel, false); }
void UIManager::ShowSettings() { SetActive(settingsPanel, true); }
void UIManager::HideSettings() { SetActive(settingsPanel, false); }
void UIManager::GamePausedCallback() { SetActive(pausePanel, true); }
void UIManager::GameResumedCallback() { SetActive(pausePanel, false); }
