// A slider with a SliderInput follows the pointer through the EventSystem: a tap sets the
// value under it, a drag carries it along and past the ends it stays at the ends. A slider
// without one only shows.
#include "engine/ui/SliderInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace engine::uitest {
namespace {

class SliderInputTest : public UiFixture {
protected:
    // A 400 x 40 slider of 0..100 in whole numbers, centred on the 1920 x 1080 screen.
    Slider& MakeSlider(bool input, Slider::Direction direction = Slider::Direction::LeftToRight) {
        Image& track = MakeImage("Volume", &root(), {0.f, 0.f}, {400.f, 40.f});
        Slider& slider = track.gameObject().AddComponent<Slider>();
        slider.maxValue = 100.f;
        slider.wholeNumbers = true;
        slider.direction = direction;
        if (input) track.gameObject().AddComponent<SliderInput>();
        slider.onValueChanged.AddListener([this](float v) { values.push_back(v); });
        harness.Step();
        return slider;
    }
    // The screen point at that share of the slider's length (its left end is at x = 760).
    static Vector2 At(float share) { return {760.f + 400.f * share, 540.f}; }
    std::vector<float> values;
};

TEST_F(SliderInputTest, ATapSetsTheValueUnderThePointer) {
    const struct {
        Slider::Direction direction;
        float share, value;
    } cases[] = {
        {Slider::Direction::LeftToRight, 0.3f, 30.f},   {Slider::Direction::LeftToRight, 0.f, 0.f},
        {Slider::Direction::LeftToRight, 1.f, 100.f},   {Slider::Direction::RightToLeft, 0.3f, 70.f},
        {Slider::Direction::LeftToRight, 0.456f, 46.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        Slider& slider = MakeSlider(true, c.direction);
        driver.ClickAt(At(c.share));
        EXPECT_FLOAT_EQ(slider.value(), c.value);
        harness.scene().DestroyImmediate(slider.gameObject());
    }
}

TEST_F(SliderInputTest, ADragCarriesTheValueAndStopsAtTheEnds) {
    Slider& slider = MakeSlider(true);
    driver.PressAt(At(0.5f));
    EXPECT_FLOAT_EQ(slider.value(), 50.f);
    driver.MoveTo(At(0.8f));
    EXPECT_FLOAT_EQ(slider.value(), 80.f);
    driver.MoveTo({2000.f, 900.f});  // far off the bar, even above it
    EXPECT_FLOAT_EQ(slider.value(), 100.f);
    driver.MoveTo({100.f, 540.f});
    EXPECT_FLOAT_EQ(slider.value(), 0.f);
    driver.Release();
    EXPECT_EQ(values.back(), 0.f);
    EXPECT_EQ(values.front(), 50.f);
}

TEST_F(SliderInputTest, ASliderWithoutInputOnlyShows) {
    Slider& slider = MakeSlider(false);
    slider.SetValue(20.f);
    driver.ClickAt(At(0.9f));
    EXPECT_FLOAT_EQ(slider.value(), 20.f);
}

}  // namespace
}  // namespace engine::uitest
