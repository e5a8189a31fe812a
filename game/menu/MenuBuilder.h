#pragma once
// The main menu's small widgets: the credits panel (an overlay that rolls the credits up,
// opened from the settings through MainSceneContext::creditsPanel), the squash of the
// menu's buttons, the hop of the logo, the wiggle of the chosen character and the snap of
// the character row. Runs after the character screen is built and before the settings.
#include <string>

#include "engine/core/Transform.h"

struct MainSceneContext;

class MenuBuilder {
public:
    MenuBuilder() = delete;

    static constexpr float creditsScrollSpeed = 70.f;
    static constexpr float rowSnapSpeed = 10.f;
    static const char* const creditsText;

    static void Build(MainSceneContext& c);

private:
    static void BuildCreditsPanel(MainSceneContext& c);
    static void AddTapEffects(MainSceneContext& c);
    static void AddRowSnap(MainSceneContext& c);
    // Adds T to the child of parent with that name; an error line when there is none.
    template <class T>
    static T* Dress(engine::Transform& parent, const std::string& name);
};
