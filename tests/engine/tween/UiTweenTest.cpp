/*
 * Starts tweens on a rect's anchored position and an image's alpha and fill, steps a scene harness
 * through time and checks the values reached. Tweens start on the rect or image but are cancelled
 * and queried through the GameObject that holds it, so one Cancel covers both kinds. The tests
 * cover a show reversed halfway, an even fill, a hop during a pause and a fade whose image is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/testing/SceneHarness.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;
using engine::tween::Ease;
namespace tween = engine::tween;

namespace {

// At 0.05 s a frame, 0.25 s is five frames and 0.5 s is ten, so the checks fall on frame
// boundaries.
constexpr float kUiDt = 0.05f;

class UiTweenTest : public ::testing::Test {
protected:
    GameObject& MakeUi(const char* name, engine::Transform* parent = nullptr) {
        return harness.scene().CreateGameObjectWith<RectTransform>(name, parent);
    }
    // The cast is unchecked. It holds for objects from MakeUi, which creates them with a
    // RectTransform as their transform.
    static RectTransform& Rect(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }
    void Run(float seconds) { harness.StepSeconds(seconds, kUiDt); }

    engine::testing::SceneHarness harness;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST_F(UiTweenTest, APanelHiddenDuringItsShowSlidesBackFromWhereItIsAndEndsInactive) {
    GameObject& canvas = MakeUi("canvas");
    GameObject& panel = MakeUi("stats panel", &canvas.transform());
    GameObject& overlay = MakeUi("overlay", &canvas.transform());
    GameObject& overlayChild = MakeUi("overlay text", &overlay.transform());
    Image& overlayImage = overlay.AddComponent<Image>();
    Image& childImage = overlayChild.AddComponent<Image>();
    overlayImage.color.a = 0.f;
    const Vector2 closed{-270.f, 0.f}, opened{0.f, 0.f};
    Rect(panel).SetAnchoredPosition(closed);

    tween::AnchoredPos(Rect(panel), opened, 0.5f).SetEase(Ease::InCubic);
    tween::Alpha(overlayImage, 0.8f, 0.5f);
    Run(0.25f);
    // Half the time of an ease-in-cubic run covers an eighth of the way.
    ExpectNear(Rect(panel).anchoredPosition(), closed + (opened - closed) * 0.125f);
    // The fade has no SetEase and runs evenly: half of the way from 0 to 0.8 is 0.4.
    EXPECT_NEAR(overlayImage.color.a, 0.4f, 1e-4f);
    EXPECT_EQ(childImage.color.a, 1.f);  // the fade is the overlay's own image only

    const Vector2 whereHidden = Rect(panel).anchoredPosition();
    // The show tweens still have 0.25 s to run. Left alive, they would write the same position and
    // alpha as the hide tweens started next.
    tween::Cancel(panel);
    tween::Cancel(overlay);
    tween::AnchoredPos(Rect(panel), closed, 0.5f).SetEase(Ease::OutCubic).SetOnComplete([&] {
        panel.SetActive(false);
    });
    tween::Alpha(overlayImage, 0.f, 0.5f).SetOnComplete([&] { overlay.SetActive(false); });
    Run(kUiDt);
    // One frame is a tenth of the run, where ease-out-cubic has covered 1 - 0.9^3 = 0.271. From
    // -236.25 towards -270 that gives about -245.4, strictly between the two bounds.
    const float x = Rect(panel).anchoredPosition().x;
    EXPECT_LT(x, whereHidden.x);  // on its way back from where it was, not from the open spot
    EXPECT_GT(x, closed.x);
    Run(0.5f - kUiDt);
    ExpectNear(Rect(panel).anchoredPosition(), closed);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_EQ(overlayImage.color.a, 0.f);
    EXPECT_EQ(childImage.color.a, 1.f);
}

TEST_F(UiTweenTest, TheLoadingBarFillsEvenlyWithTheDefaultEase) {
    GameObject& bar = MakeUi("loading bar");
    Image& fill = bar.AddComponent<Image>();
    fill.type = Image::Type::Filled;
    fill.fillAmount = 0.f;
    tween::Fill(fill, 1.f, 4.f);
    for (int second = 1; second <= 4; ++second) {
        Run(1.f);
        EXPECT_NEAR(fill.fillAmount, second / 4.f, 1e-4f) << "after " << second << " s";
    }
    EXPECT_EQ(fill.fillAmount, 1.f);
}

TEST_F(UiTweenTest, AHopPlaysInRealTimeDuringAPauseAndLandsOnItsStart) {
    GameObject& button = MakeUi("hop button");
    const Vector2 initial{40.f, 100.f};
    Rect(button).SetAnchoredPosition(initial);
    engine::Time::SetTimeScale(0.f);
    tween::AnchoredPos(Rect(button), initial + Vector2(0.f, 48.f), 0.6f)
        .SetEase(Ease::Punch)
        .SetIgnoreTimeScale(true);
    float highest = initial.y;
    // The frame cap ends the loop even if the tween never finishes.
    for (int frame = 0; frame < 1000 && tween::IsTweening(button); ++frame) {
        harness.Step(1, 0.01f);
        highest = std::max(highest, Rect(button).anchoredPosition().y);
        EXPECT_EQ(Rect(button).anchoredPosition().x, initial.x);
    }
    // The hop is sampled every 0.01 s, so the highest frame may fall just beside the true peak;
    // the tolerance covers that gap.
    EXPECT_NEAR(highest, initial.y + 48.f, 0.1f);
    EXPECT_EQ(Rect(button).anchoredPosition(), initial);
    // Scaled time stands still here, so the length is read from the unscaled clock, with room for
    // one extra 0.01 s frame.
    EXPECT_NEAR(engine::Time::unscaledTime(), 0.6f, 0.011f);
}

TEST_F(UiTweenTest, AFadeEndsSilentlyWhenItsImageIsRemovedWhileTheObjectStays) {
    GameObject& overlay = MakeUi("overlay");
    Image& image = overlay.AddComponent<Image>();
    int fadeCompletions = 0, moveCompletions = 0;
    tween::Alpha(image, 0.f, 1.f).SetOnComplete([&] { ++fadeCompletions; });
    tween::AnchoredPos(Rect(overlay), {10.f, 0.f}, 1.f).SetOnComplete([&] { ++moveCompletions; });
    Run(0.5f);
    // Only the component goes. The object and its rect stay, so the move must still complete while
    // the fade is dropped.
    harness.scene().Destroy(image);
    Run(1.f);
    EXPECT_EQ(fadeCompletions, 0);
    EXPECT_EQ(moveCompletions, 1);
    EXPECT_FALSE(tween::IsTweening(overlay));
}
