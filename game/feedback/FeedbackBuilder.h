#pragma once
// What makes hits felt and seen: the floating damage numbers over enemies and the player,
// the camera's shake and the controller's pulse on every shot, and the drawing order of
// everything that stands on the floor (the player, enemies, drops), and the sound of every
// event a player should hear; the pause keys and the pause on a lost focus.
#include <functional>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

struct MainSceneContext;
class DamageText;

class FeedbackBuilder {
public:
    FeedbackBuilder() = delete;

    // Damage numbers: em size in world units (about 30 pixels at 1280 x 720), the rim around
    // them in ems, and how far one rises over its second.
    static constexpr float kTextSize = 0.6f;
    static constexpr float kOutlineWidth = 0.08f;
    static constexpr float kRise = 0.9f;
    // Above every sprite of the "Effects" layer.
    static constexpr int kTextSortingOrder = 1000;

    // The shake of one shot: a nudge of a few pixels, out and back in about nine frames.
    static constexpr float kShakeMagnitude = 0.06f;
    static constexpr float kShakeDuration = 0.15f;

    static void Build(MainSceneContext& c);

    // The floating text: DamageText and its animator on the root, which the manager places;
    // the text on the child "Text", which the animation lifts, pops and fades.
    static engine::Prefab<DamageText> DamageTextPrefab();

private:
    static void BuildDamageTexts(MainSceneContext& c);
    static void BuildShotFeedback(MainSceneContext& c);
    static void BuildSorting(MainSceneContext& c);
    static void BuildSounds(MainSceneContext& c);
    static void BuildPauseControls(MainSceneContext& c);

    // The same template with a SpriteSorter on its root for the sprite `pick` names.
    template <class T>
    static engine::Prefab<T> Sorted(engine::Prefab<T> prefab,
                                    std::function<engine::SpriteRenderer*(T&)> pick);
};
