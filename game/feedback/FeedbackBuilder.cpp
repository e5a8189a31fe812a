/*
 * Wires the feedback components into a main scene described by its context. Build runs one step
 * per feature; each creates an object of its own or adds to the player, the camera or the game
 * panel, and parts the context lacks are mostly skipped. Enemies and drops are reached through
 * their prefabs: Dressed wraps a prefab so that an extra function runs on each object built, and
 * Sorted uses it to add a SpriteSorter. Wraps stack, so an enemy prefab goes through both
 * BuildSorting and BuildHitFlashes.
 */
#include "game/feedback/FeedbackBuilder.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/drops/Candy.h"
#include "game/drops/Cash.h"
#include "game/drops/Chest.h"
#include "game/drops/DropManager.h"
#include "game/enemies/Enemy.h"
#include "game/feedback/BossWarning.h"
#include "game/feedback/CameraShake.h"
#include "game/feedback/DamageText.h"
#include "game/feedback/DamageTextManager.h"
#include "game/feedback/DeathFreeze.h"
#include "game/feedback/FeedbackSounds.h"
#include "game/feedback/HapticFeedback.h"
#include "game/feedback/HitFlash.h"
#include "game/feedback/LowHealthEdge.h"
#include "game/feedback/PauseControls.h"
#include "game/feedback/SpriteSorter.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerLevel.h"
#include "game/waves/WaveManager.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/UiTheme.h"

using engine::AnimatedProperty;
using engine::Vector3;

namespace {
// Names the child object in DamageTextPrefab and is the path the clip's tracks use to reach it, so
// both must use this constant.
constexpr const char* kTextPath = "Text";
// The outline: a dark plum that reads on the pink floor and on every enemy.
constexpr engine::Color kOutlineColor = engine::Color(0.12f, 0.04f, 0.12f, 1.f);

// Pops up, rises, holds and fades out just as the manager takes it back.
std::shared_ptr<engine::AnimationClip> AnimateClip() {
    auto clip =
        std::make_shared<engine::AnimationClip>(DamageText::animateState, DamageTextManager::lifetime, false);
    // Half the rise, 0.45 of 0.9 units, comes in the first 0.2 seconds and the other half over the
    // remaining 0.8, so the text jumps and then drifts.
    clip->AddTrack(AnimatedProperty::Position, kTextPath, engine::kChannelY)
        .Key(0.f, 0.f)
        .Key(0.2f, FeedbackBuilder::kRise * 0.5f)
        .Key(DamageTextManager::lifetime, FeedbackBuilder::kRise);
    // The scale overshoots to 1.25 at 0.1 seconds and is back to 1 at 0.25, which makes the pop;
    // it then shrinks slightly to 0.9.
    clip->AddTrack(AnimatedProperty::Scale, kTextPath)
        .Key(0.f, Vector3(0.6f, 0.6f, 1.f))
        .Key(0.1f, Vector3(1.25f, 1.25f, 1.f))
        .Key(0.25f, Vector3(1.f))
        .Key(DamageTextManager::lifetime, Vector3(0.9f, 0.9f, 1.f));
    // Only alpha is keyed, so the white or yellow set by DamageText::Animate is left alone. The
    // text stays opaque until 0.6 seconds and is invisible at 0.95, shortly before it returns to
    // the pool.
    clip->AddTrack(AnimatedProperty::Color, kTextPath, engine::kChannelW)
        .Key(0.f, 1.f)
        .Key(0.6f, 1.f)
        .Key(DamageTextManager::lifetime * 0.95f, 0.f);
    return clip;
}

std::shared_ptr<const engine::AnimatorController> DamageTextAnimations() {
    // The static is initialised once, on first use, so every damage text shares one controller and
    // one clip.
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->AddState(DamageText::animateState, AnimateClip());
        made->SetDefaultState(DamageText::animateState);
        return made;
    }();
    return controller;
}
}  // namespace

void FeedbackBuilder::Build(MainSceneContext& c) {
    BuildDamageTexts(c);
    BuildShotFeedback(c);
    BuildSorting(c);
    BuildSounds(c);
    BuildPauseControls(c);
    BuildHitFlashes(c);
    BuildLowHealthEdge(c);
    BuildDeathFreeze(c);
    BuildBossWarning(c);
}

void FeedbackBuilder::BuildHitFlashes(MainSceneContext& c) {
    if (c.player) {
        auto& flash = c.player->gameObject().AddComponent<HitFlash>();
        flash.spriteRenderer = c.player->playerRenderer;
        if (auto* health = c.player->GetComponent<PlayerHealth>()) flash.Follow(health->onHurt);
    }
    if (!c.waves) return;
    for (Wave& wave : c.waves->waves) {
        for (WaveSegment& segment : wave.segments) {
            // The wrapper replaces the segment's own prefab, so running this step twice on the
            // same waves would give each enemy two flashes.
            segment.prefab = Dressed<Enemy>(segment.prefab, [](Enemy& enemy) {
                auto& flash = enemy.gameObject().AddComponent<HitFlash>();
                // This runs after the wrapped builder, which must have set the enemy's renderer by
                // then.
                flash.spriteRenderer = enemy.renderer;
                flash.Follow(enemy.onHit);
            });
        }
    }
}

void FeedbackBuilder::BuildLowHealthEdge(MainSceneContext& c) {
    if (!c.gamePanel || !c.player) return;
    // Over the arena, under every control of the game screen, and deaf to presses so the
    // joystick zone below keeps them.
    auto& rect = c.ui.Fill("LowHealthEdge", *c.gamePanel);
    // Index 1 leaves one sibling beneath the edge; those after it draw on top.
    rect.SetSiblingIndex(1);
    engine::Image& edge = c.ui.Picture(rect, "UI/Low Health Edge");
    edge.raycastTarget = false;
    edge.color.a = 0.f;
    auto& glow = rect.gameObject().AddComponent<LowHealthEdge>();
    // Requires a PlayerHealth on the player, whereas BuildHitFlashes can do without one.
    glow.playerHealth = *c.player->GetComponent<PlayerHealth>();
    glow.edge = edge;
}

void FeedbackBuilder::BuildDeathFreeze(MainSceneContext& c) {
    // The component connects itself to static events in its Awake, so it needs no reference to the
    // player or the game manager.
    c.scene.CreateGameObject("DeathFreeze").AddComponent<DeathFreeze>();
    // The freeze ends the run once the blow has landed.
    if (c.player) c.player->GetComponent<PlayerHealth>()->endsRunOnDeath = false;
}

void FeedbackBuilder::BuildBossWarning(MainSceneContext& c) {
    if (!c.gamePanel) return;
    auto& banner =
        c.ui.Rect("BossWarning", *c.gamePanel, UiTheme::centre, kBossWarningPosition, kBossWarningSize);
    // Neither the plate nor the text takes presses, so the banner does not block controls beneath
    // it.
    c.ui.Background(banner, kBossWarningPlate, UiTheme::cardRadius).raycastTarget = false;
    engine::Text& text = c.ui.Label(c.ui.Fill("Text", banner, 8.f), BossWarning::kText, kBossWarningTextSize,
                                    engine::TextAnchor::MiddleCenter, kBossWarningColor);
    text.bold = true;
    text.raycastTarget = false;
    // Hidden until BossWarning shows it. That component lives on a separate object, so switching
    // the banner off does not switch off the code that must bring it back.
    banner.gameObject().SetActive(false);
    auto& warning = c.scene.CreateGameObject("BossWarning").AddComponent<BossWarning>();
    // Without waves the reference stays unset, which BossWave treats as no boss, so the banner
    // stays down.
    if (c.waves) warning.waveManager = *c.waves;
    warning.banner = banner.gameObject();
}

void FeedbackBuilder::BuildPauseControls(MainSceneContext& c) {
    auto& controls = c.scene.CreateGameObject("PauseControls").AddComponent<PauseControls>();
    if (c.game) controls.gameManager = *c.game;
}

void FeedbackBuilder::BuildSounds(MainSceneContext& c) {
    auto& sounds = c.scene.CreateGameObject("FeedbackSounds").AddComponent<FeedbackSounds>();
    // The sounds object is made even without a player: only the hurt and level-up cues watch one,
    // while the others come from events and game states.
    if (!c.player) return;
    if (auto* health = c.player->GetComponent<PlayerHealth>()) sounds.playerHealth = *health;
    if (auto* level = c.player->GetComponent<PlayerLevel>()) sounds.playerLevel = *level;
}

void FeedbackBuilder::BuildShotFeedback(MainSceneContext& c) {
    // The camera rests at the centre of the rig that follows the player, so the shake moves
    // the camera's own local position and never fights the follow.
    if (auto* camera = c.scene.FindObjectOfType<engine::Camera>(true)) {
        auto& shake = camera->gameObject().AddComponent<CameraShake>();
        shake.shakeMagnitude = kShakeMagnitude;
        shake.shakeDuration = kShakeDuration;
    }
    // Haptics do not depend on the camera, so they are added even when none is found.
    c.scene.CreateGameObject("HapticFeedback").AddComponent<HapticFeedback>();
}

// The bodies of both templates can stay out of the header because they are private and used only
// by the members defined here.
template <class T>
engine::Prefab<T> FeedbackBuilder::Dressed(engine::Prefab<T> prefab, std::function<void(T&)> dress) {
    // An empty prefab is handed back as it is, since a wrapper would have nothing to build.
    if (!prefab) return prefab;
    // Both captures are by value, so the new prefab does not refer to this function's parameters
    // after it returns. In stacked wraps the inner function runs first: an enemy gets its sorter
    // before its flash, as Build calls BuildSorting earlier.
    return engine::Prefab<T>([prefab, dress](engine::Scene& scene) -> T& {
        T& made = prefab.Build(scene);
        dress(made);
        return made;
    });
}

template <class T>
engine::Prefab<T> FeedbackBuilder::Sorted(engine::Prefab<T> prefab,
                                          std::function<engine::SpriteRenderer*(T&)> pick) {
    return Dressed<T>(std::move(prefab), [pick](T& made) {
        // An object for which pick returns null is still built, just without a sorter.
        if (engine::SpriteRenderer* sprite = pick(made)) {
            made.gameObject().template AddComponent<SpriteSorter>().SetSpriteRenderer(*sprite);
        }
    });
}

void FeedbackBuilder::BuildSorting(MainSceneContext& c) {
    // The player's feet are its position; the hopping picture below it is what is drawn.
    if (c.player) {
        auto& sorter = c.player->gameObject().AddComponent<SpriteSorter>();
        if (c.player->playerRenderer) sorter.SetSpriteRenderer(c.player->playerRenderer);
    }
    if (c.waves) {
        for (Wave& wave : c.waves->waves) {
            for (WaveSegment& segment : wave.segments) {
                segment.prefab =
                    Sorted<Enemy>(segment.prefab, [](Enemy& enemy) { return enemy.renderer.get(); });
            }
        }
    }
    if (auto* drops = c.scene.FindObjectOfType<DropManager>(true)) {
        // A generic lambda lets one body serve all three drop types; the template keyword is
        // needed because the type of drop is dependent.
        const auto picture = [](auto& drop) {
            return drop.template GetComponentInChildren<engine::SpriteRenderer>(true);
        };
        drops->candyPrefab = Sorted<Candy>(drops->candyPrefab, picture);
        drops->cashPrefab = Sorted<Cash>(drops->cashPrefab, picture);
        drops->chestPrefab = Sorted<Chest>(drops->chestPrefab, picture);
    }
}

void FeedbackBuilder::BuildDamageTexts(MainSceneContext& c) {
    auto& manager = c.scene.CreateGameObject("DamageTextManager").AddComponent<DamageTextManager>();
    // Must be set before the manager's Start, which passes the prefab to its pool.
    manager.damageTextPrefab = DamageTextPrefab();
}

engine::Prefab<DamageText> FeedbackBuilder::DamageTextPrefab() {
    return engine::Prefab<DamageText>([](engine::Scene& scene) -> DamageText& {
        auto& object = scene.CreateGameObject("DamageText");
        auto& damageText = object.AddComponent<DamageText>();
        auto& animator = object.AddComponent<engine::Animator>();
        animator.SetController(DamageTextAnimations());
        auto& textObject = scene.CreateGameObject(kTextPath, &object.transform());
        auto& text = textObject.AddComponent<engine::TextMesh>();
        text.fontSize = kTextSize;
        text.bold = true;
        text.outlineColor = kOutlineColor;
        text.outlineWidth = kOutlineWidth;
        text.sortingLayerName = "Effects";
        text.sortingOrder = kTextSortingOrder;
        // Animate works through these two references and skips whichever is unset, so a forgotten
        // one would show up as a blank or unmoving text, not as an error.
        damageText.animator = animator;
        damageText.damageText = text;
        return damageText;
    });
}
