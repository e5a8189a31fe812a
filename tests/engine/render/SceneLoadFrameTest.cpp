// A scene that was just loaded is built with every panel showing; its components settle
// what shows in their first-frame step. No frame may show the scene before that step.
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Color;
using rendertest::Rgb;

using rendertest::kGreen;
using rendertest::kRed;

// Hides its panel before the first frame, the way the game's panels are chosen by state.
class HidesPanelAtStart : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    void Start() override { panel->SetActive(false); }
};

class SceneLoadFrame : public rendertest::OffscreenFixture {
protected:
    void SetUp() override {
        OpenOffscreen(200, 100);
        harness.engine().sceneManager().Register(1, "Panels", [this](engine::Scene& scene) {
            AddCamera(5.f, Color::FromBytes(0, 128, 0));
            auto& canvas = scene.CreateGameObjectWith<engine::RectTransform>("Canvas");
            canvas.AddComponent<engine::Canvas>();
            auto& panel = scene.CreateGameObjectWith<engine::RectTransform>("Panel", &canvas.transform());
            auto& rect = static_cast<engine::RectTransform&>(panel.transform());
            rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
            rect.SetSizeDelta({0.f, 0.f});
            panel.AddComponent<engine::Image>().color = Color::FromBytes(255, 0, 0);
            scene.CreateGameObject("Flow").AddComponent<HidesPanelAtStart>().panel =
                engine::Ref<engine::GameObject>(panel);
        });
    }

    int RedPixels() const {
        return Count(0, 0, 200, 100, [](Rgb c) { return c.Near(kRed); });
    }
};

TEST_F(SceneLoadFrame, NoFrameShowsTheSceneBeforeItsFirstFrameStep) {
    struct Case {
        const char* what;
        bool duringAFrame;  // a reload asked for in a frame, as Retry or Main Menu do
    };
    const Case cases[] = {{"the first scene of the game", false}, {"a reload at the end of a frame", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& scenes = harness.engine().sceneManager();
        if (c.duringAFrame) {
            ASSERT_TRUE(scenes.LoadScene(1));
            harness.Step();
        } else {
            ASSERT_TRUE(scenes.LoadSceneImmediately(1));
        }
        ASSERT_TRUE(scene().IsWaitingForFirstFrame());
        Capture();
        EXPECT_EQ(RedPixels(), 0) << "the panel was drawn before the scene's first frame";

        harness.Step();
        EXPECT_FALSE(scene().IsWaitingForFirstFrame());
        Capture();
        EXPECT_EQ(RedPixels(), 0);
        EXPECT_TRUE(At(100, 50).Near(kGreen)) << "the started scene is drawn: " << At(100, 50);
    }
}

}  // namespace
