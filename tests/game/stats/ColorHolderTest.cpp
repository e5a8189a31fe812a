/*
 * Checks how levels are turned into colours through a holder in the scene. The lookups are static
 * and go through the shared ColorHolder::instance, so a test adds its holder and steps a frame
 * before asking. Distinct greys reveal which list entry answered.
 */
#include <gtest/gtest.h>

#include "engine/testing/SceneHarness.h"
#include "game/stats/ColorHolder.h"

namespace {

engine::Color Grey(float v) { return {v, v, v, 1.f}; }

class ColorHolderTest : public ::testing::Test {
protected:
    // The holder keeps a pointer, so the palette must outlive the lookups.
    ColorHolder& AddHolder(const PaletteSO& palette) {
        ColorHolder& holder = harness.scene().CreateGameObject("Colors").AddComponent<ColorHolder>();
        holder.palette = &palette;
        return holder;
    }

    engine::testing::SceneHarness harness;
};

// With four fills, level 7 gives the last entry and -1 the first.
TEST_F(ColorHolderTest, LevelsAreClampedToTheFillList) {
    const PaletteSO palette({Grey(0.f), Grey(.1f), Grey(.2f), Grey(.3f)}, {Grey(.5f)});
    AddHolder(palette);
    harness.Step();
    const struct {
        int level;
        float grey;
    } cases[] = {{0, 0.f}, {1, .1f}, {2, .2f}, {3, .3f}, {7, .3f}, {-1, 0.f}};
    for (const auto& c : cases) EXPECT_EQ(ColorHolder::GetColor(c.level), Grey(c.grey)) << c.level;
}

TEST_F(ColorHolderTest, OutlinesClampOnTheirOwnShorterList) {
    // Level 3 is clamped to the second outline but is still valid for the fills.
    const PaletteSO palette({Grey(0.f), Grey(.1f), Grey(.2f), Grey(.3f)}, {Grey(.6f), Grey(.7f)});
    AddHolder(palette);
    harness.Step();
    EXPECT_EQ(ColorHolder::GetOutlineColor(1), Grey(.7f));
    EXPECT_EQ(ColorHolder::GetOutlineColor(3), Grey(.7f));
    EXPECT_EQ(ColorHolder::GetColor(3), Grey(.3f));
}

TEST_F(ColorHolderTest, TheFirstHolderStaysAndADuplicateRemovesItself) {
    const PaletteSO first({Grey(.1f)}, {Grey(.1f)});
    const PaletteSO second({Grey(.9f)}, {Grey(.9f)});
    ColorHolder& kept = AddHolder(first);
    // Both holders exist before the first frame; the later one goes.
    AddHolder(second);
    harness.Step();
    EXPECT_EQ(ColorHolder::instance.get(), &kept);
    EXPECT_EQ(ColorHolder::GetColor(0), Grey(.1f));
    EXPECT_EQ(harness.scene().FindObjectsOfType<ColorHolder>().size(), 1u);
}

TEST_F(ColorHolderTest, WithoutAHolderColoursFallBackToWhiteWithAnError) {
    // Clears the shared instance, which outlives a single test.
    ColorHolder::instance.reset();
    EXPECT_EQ(ColorHolder::GetColor(2), engine::Color::white());
    EXPECT_EQ(harness.logs().CountAtLevel(engine::LogLevel::Error), 1);
}

}  // namespace
