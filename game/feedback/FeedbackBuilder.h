#pragma once
// What makes hits felt and seen: the floating damage numbers over enemies and the player,
// the camera's shake and the controller's pulse on every shot, and the drawing order of
// everything that stands on the floor (the player, enemies, drops), and the sound of every
// event a player should hear; the pause keys and the pause on a lost focus; the white flash
// of a hit on an enemy or the hero, the red edge of low health, the still moment of the
// hero's death and the warning before a boss.
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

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

    // The boss warning: a banner across the upper middle of the screen, clear of the hero.
    static constexpr engine::Vector2 kBossWarningPosition{0.f, 250.f};
    static constexpr engine::Vector2 kBossWarningSize{900.f, 130.f};
    static constexpr float kBossWarningTextSize = 80.f;
    static constexpr engine::Color kBossWarningColor = engine::Color(1.f, 0.3f, 0.3f, 1.f);
    // See-through, so a spawn marker under the banner still shows.
    static constexpr engine::Color kBossWarningPlate = engine::Color(0.1f, 0.05f, 0.12f, 0.5f);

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
    static void BuildHitFlashes(MainSceneContext& c);
    static void BuildLowHealthEdge(MainSceneContext& c);
    static void BuildDeathFreeze(MainSceneContext& c);
    static void BuildBossWarning(MainSceneContext& c);

    // The same template, with `dress` run on every object it builds.
    template <class T>
    static engine::Prefab<T> Dressed(engine::Prefab<T> prefab, std::function<void(T&)> dress);
    // The same template with a SpriteSorter on its root for the sprite `pick` names.
    template <class T>
    static engine::Prefab<T> Sorted(engine::Prefab<T> prefab,
                                    std::function<engine::SpriteRenderer*(T&)> pick);
};
