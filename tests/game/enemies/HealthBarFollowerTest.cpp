/*
 * Checks that a health bar on a screen canvas follows a target in the world, stays within the
 * screen, hides during a pause and goes away with its target. SetUp builds camera, target, canvas
 * and bar and hands the last three over to one HealthBarFollower. The tests then move or destroy
 * the target, or raise the GameManager events, and read the bar.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/HealthBarFollower.h"
#include "game/flow/GameManager.h"

namespace {

using engine::Vector2;

// A 1280 x 720 screen (canvas scale 2/3) seen by a camera showing 10 units of height
// around the origin: 72 pixels, 108 canvas units, per world unit.
struct HealthBarFollowing : ::testing::Test {
    engine::testing::SceneHarness h;
    engine::GameObject* target = nullptr;
    engine::RectTransform* bar = nullptr;
    engine::GameObject* canvas = nullptr;

    void SetUp() override {
        engine::Canvas::SetScreenSize(1280, 720);
        engine::Scene& scene = h.scene();
        engine::Scene::BuildScope build(scene);
        auto& cameraObject = scene.CreateGameObject("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().SetPosition(engine::Vector3(0.f, 0.f, -10.f));
        // This is half the visible height, so 5 shows 10 units.
        cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.f;
        target = &scene.CreateGameObject("Boss");
        canvas = &scene.CreateGameObjectWith<engine::RectTransform>("Bar Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto& barObject = scene.CreateGameObjectWith<engine::RectTransform>("Bar", &canvas->transform());
        bar = barObject.GetComponent<engine::RectTransform>();
        // With both anchors in the bottom-left corner, anchoredPosition is measured from there, as
        // the cases expect.
        bar->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        // Half of this size, 150 by 20, is the closest the bar's centre may come to an edge.
        bar->SetSizeDelta({300.f, 40.f});
        auto& follower = canvas->AddComponent<HealthBarFollower>();
        follower.target = target->transform();
        follower.bar = *bar;
        follower.worldOffset = {0.f, 1.f};
    }
};

TEST_F(HealthBarFollowing, TheBarFloatsAboveItsTargetAndStaysWhollyOnScreen) {
    struct Case {
        const char* what;
        Vector2 target;
        Vector2 bar;  // canvas units from the bottom-left corner
    };
    // The canvas measures 1920 x 1080 units, so the origin is at (960, 540) and the offset of 1
    // adds 108, giving 648. For (2, -3) that is 960 + 216 = 1176 and 540 - 216 = 324. At 4.8 the
    // bar would sit at 1166.4 and is held at 1080 - 20 = 1060; at -20 it would be at -1200 and is
    // held at 150.
    const Case cases[] = {
        {"at the centre: one unit above it", {0.f, 0.f}, {960.f, 648.f}},
        {"to the right and down", {2.f, -3.f}, {1176.f, 324.f}},
        {"at the top edge: held below the top", {0.f, 4.8f}, {960.f, 1060.f}},
        {"far left: held inside the left edge", {-20.f, 0.f}, {150.f, 648.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        target->transform().SetPosition(engine::Vector3(c.target, 0.f));
        h.Step();
        EXPECT_NEAR(bar->anchoredPosition().x, c.bar.x, 0.05f);
        EXPECT_NEAR(bar->anchoredPosition().y, c.bar.y, 0.05f);
    }
}

TEST_F(HealthBarFollowing, APauseHidesTheBarAndTheResumeShowsItAgain) {
    // The bar's canvas lies over the game screen, so a pause must not leave it on the pause panel.
    h.Step();
    EXPECT_TRUE(bar->gameObject().activeSelf());
    GameManager::onGamePaused.Invoke();
    // Only the bar is switched off. The follower sits on the canvas above it, so it stays active
    // and can still answer the resume.
    EXPECT_FALSE(bar->gameObject().activeSelf());
    GameManager::onGameResumed.Invoke();
    EXPECT_TRUE(bar->gameObject().activeSelf());
}

TEST_F(HealthBarFollowing, WhenItsTargetIsGoneTheBarRemovesItsCanvas) {
    engine::Ref<engine::GameObject> alive(*canvas);
    h.Step();
    h.scene().Destroy(*target);
    // Two frames leave time for the target to go and for the follower to remove the canvas after
    // it.
    h.Step(2);
    EXPECT_FALSE(alive);
}

}  // namespace
