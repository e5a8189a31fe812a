#pragma once
// One button of the character row: the character's icon, and a padlock with a grey icon
// while the character is still to be bought.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class CharacterButton : public engine::Component {
public:
    static constexpr engine::Color lockedTint{0.5f, 0.5f, 0.5f, 1.f};
    static constexpr engine::Color unlockedTint{1.f, 1.f, 1.f, 1.f};

    // Authored
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::GameObject> lockObject;

    // The button on this object, looked up on each call.
    engine::Button* Button() const { return GetComponent<engine::Button>(); }

    void Configure(const std::string& characterIcon, bool unlocked);
    void Lock();
    void Unlock();

private:
    void Show(bool locked, engine::Color tint);
};
