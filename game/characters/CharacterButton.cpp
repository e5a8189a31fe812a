/*
 * Switches a character's button between two looks; Lock and Unlock both go through Show, so
 * padlock and tint change together, and unassigned parts are skipped.
 */
#include "game/characters/CharacterButton.h"

void CharacterButton::Configure(const std::string& characterIcon, bool unlocked) {
    if (characterImage) characterImage->sprite = characterIcon;
    if (unlocked) {
        Unlock();
    } else {
        Lock();
    }
}

void CharacterButton::Lock() { Show(true, lockedTint); }

void CharacterButton::Unlock() { Show(false, unlockedTint); }

void CharacterButton::Show(bool locked, engine::Color tint) {
    if (lockObject) lockObject->SetActive(locked);
    if (characterImage) characterImage->color = tint;
}
