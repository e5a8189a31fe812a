/*
 * Declares the switchboard for the game's panels. State changes arrive through IGameStateListener
 * and pause changes through GameManager's events, while the public Show and Hide methods serve the
 * remaining overlays.
 */
#pragma once
// Shows exactly one full-screen panel per game state, plus four overlays on request
// (pause, restart confirmation, character selection, settings). The state panels and the
// overlays never touch each other.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/flow/IGameStateListener.h"

class UIManager : public engine::Component, public IGameStateListener {
public:
    // Authored
    engine::Ref<engine::GameObject> menuPanel;
    engine::Ref<engine::GameObject> weaponSelectionPanel;
    engine::Ref<engine::GameObject> gamePanel;
    engine::Ref<engine::GameObject> gameoverPanel;
    engine::Ref<engine::GameObject> stageCompletePanel;
    engine::Ref<engine::GameObject> waveTransitionPanel;
    engine::Ref<engine::GameObject> shopPanel;
    // From here on come the overlays, which are not part of panels_.
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> restartConfirmationPanel;
    engine::Ref<engine::GameObject> characterSelectionPanel;
    engine::Ref<engine::GameObject> settingsPanel;

    void GameStateChangedCallback(GameState gameState) override;
    void ShowRestartConfirmationPanel();
    void HideRestartConfirmationPanel();
    void ShowCharacterSelection();
    void HideCharacterSelection();
    void ShowSettings();
    void HideSettings();

    // Empty until Awake. The order follows the values of GameState, so index 2 is gamePanel and
    // index 6 shopPanel.
    const std::vector<engine::Ref<engine::GameObject>>& panels() const { return panels_; }

    void Awake() override;

private:
    void ShowPanel(const engine::Ref<engine::GameObject>& panel);
    void GamePausedCallback();
    void GameResumedCallback();
    // Skips an unset panel, so a scene may leave some of the authored references empty.
    static void SetActive(const engine::Ref<engine::GameObject>& panel, bool active);

    std::vector<engine::Ref<engine::GameObject>> panels_;
    // The events are static and outlast a scene, and the callbacks capture this object, so the
    // connections must not outlive it.
    engine::Connection pausedConnection_;
    engine::Connection resumedConnection_;
};
