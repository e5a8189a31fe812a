// The world's drawing order: sorting layer, then sortingOrder, then height (higher y first),
// then creation order; and the order on screen follows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::SpriteRenderer;
using engine::testing::SceneHarness;

// Builds small scenes from rows of name, layer, order and height, and compares the names in the
// order Renderer::SortedDrawables gives them with the expected list. Place turns a row into an
// object with a sprite renderer, and DrawOrder reads the sorted result back as names. Each scene
// makes its own SceneHarness, so objects of one case never mix with those of another. The last
// test goes on to real pixels: two squares overlap, and the colour in the middle of the frame
// tells which was drawn later.
struct Placed {
    const char* name;
    const char* layer;
    int order;
    float y;
};

std::vector<std::string> DrawOrder(const engine::Scene& scene) {
    std::vector<std::string> names;
    for (const auto* drawable : engine::Renderer::SortedDrawables(scene))
        names.push_back(drawable->gameObject().name());
    return names;
}

// Calls to Place decide the creation order, the last key of the sort. The renderer is returned so
// that a test can switch it, or its object, off afterwards.
SpriteRenderer& Place(engine::Scene& scene, const Placed& p) {
    auto& object = scene.CreateGameObject(p.name);
    object.transform().SetPosition(engine::Vector3(0.f, p.y, 0.f));
    auto& sprite = object.AddComponent<SpriteRenderer>();
    // The scene tests only ask for the order and never capture a frame, so no picture of this name
    // is written.
    sprite.sprite = "Any";
    sprite.sortingLayerName = p.layer;
    sprite.sortingOrder = p.order;
    return sprite;
}

TEST(SpriteSorting, LayerThenOrderThenHigherYFirstThenCreation) {
    struct Case {
        const char* what;
        std::vector<Placed> placed;
        std::vector<std::string> expected;
    };
    // Most rows set a weaker key against a stronger one: the bullet has order -50 and the enemy
    // 50, yet the enemy comes first because Enemies lies behind Bullets. In the last row all three
    // keys are equal, which leaves only creation order.
    const std::vector<Case> cases = {
        {"layer beats order",
         {{"bullet", "Bullets", -50, 0}, {"enemy", "Enemies", 50, 0}},
         {"enemy", "bullet"}},
        {"layers follow their list",
         {{"fx", "Effects", 0, 0},
          {"floor", "Background", 0, 0},
          {"drop", "Drops", 0, 0},
          {"player", "Player", 0, 0},
          {"plain", "Default", 0, 0}},
         {"floor", "plain", "drop", "player", "fx"}},
        {"order beats height", {{"low", "Enemies", 1, -3}, {"high", "Enemies", 0, 3}}, {"high", "low"}},
        {"higher y is drawn first",
         {{"front", "Enemies", 0, -1}, {"back", "Enemies", 0, 2}, {"middle", "Enemies", 0, 0.5f}},
         {"back", "middle", "front"}},
        {"ties keep creation order",
         {{"first", "Drops", 3, 1}, {"second", "Drops", 3, 1}, {"third", "Drops", 3, 1}},
         {"first", "second", "third"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneHarness harness;
        for (const Placed& p : c.placed) Place(harness.scene(), p);
        EXPECT_EQ(DrawOrder(harness.scene()), c.expected);
    }
}

TEST(SpriteSorting, UnknownLayerDrawsOnDefaultAndIsReportedOnce) {
    SceneHarness harness;
    Place(harness.scene(), {"drop", "Drops", 0, 0});
    Place(harness.scene(), {"odd", "Foreground", 0, 0});
    Place(harness.scene(), {"floor", "Background", 0, 0});
    // Order and height are equal here, so the layer alone decides: "odd" lands between Background
    // and Drops, which is where Default stands in the list.
    EXPECT_EQ(DrawOrder(harness.scene()), (std::vector<std::string>{"floor", "odd", "drop"}));
    // Sorts a second time, since a report made at each sort would then be counted twice.
    DrawOrder(harness.scene());
    EXPECT_EQ(harness.logs().CountContaining("Unknown sorting layer \"Foreground\""), 1);
}

TEST(SpriteSorting, InactiveAndDisabledDrawablesAreLeftOut) {
    SceneHarness harness;
    Place(harness.scene(), {"shown", "Default", 0, 0});
    // Two separate switches are tried: here the whole object is inactive, below only the renderer
    // is disabled.
    Place(harness.scene(), {"hidden", "Default", 0, 0}).gameObject().SetActive(false);
    Place(harness.scene(), {"disabled", "Default", 0, 0}).SetEnabled(false);
    EXPECT_EQ(DrawOrder(harness.scene()), std::vector<std::string>{"shown"});
}

TEST(SpriteSorting, CustomLayerListReplacesTheDefaultOne) {
    SceneHarness harness;
    // The list is process-wide, and making a harness sets it back, so it has to be replaced after
    // the harness is made.
    engine::SortingLayer::SetLayers({"Top", "Bottom"});
    Place(harness.scene(), {"a", "Bottom", 0, 0});
    Place(harness.scene(), {"b", "Top", 0, 0});
    Place(harness.scene(), {"c", "Default", 0, 0});
    // "Default" was missing from the list, so it goes in front of (below) everything.
    EXPECT_EQ(DrawOrder(harness.scene()), (std::vector<std::string>{"c", "b", "a"}));
    // Puts the shared list back, so that code running later without a harness doesn't meet "Top"
    // and "Bottom".
    engine::SortingLayer::ResetToDefault();
}

class SortingOnScreen : public rendertest::OffscreenFixture {};

TEST_F(SortingOnScreen, LaterInTheOrderCoversEarlier) {
    WriteSprite("Red", rendertest::SolidSvg(100, "#ff0000"));
    WriteSprite("Blue", rendertest::SolidSvg(100, "#0000ff"));
    OpenOffscreen(100, 100);
    // Ten units of height on 100 pixels make 10 pixels a unit. Red spans heights -1.5 to 2.5 and
    // blue -2 to 2, so the middle pixel lies inside both squares.
    AddCamera(5.f, engine::Color::black());
    const auto add = [&](const char* sprite, float y, int order) -> SpriteRenderer& {
        auto& object = scene().CreateGameObject(sprite);
        object.transform().SetPosition(engine::Vector3(0.f, y, 0.f));
        auto& r = object.AddComponent<SpriteRenderer>();
        r.sprite = sprite;
        r.size = {4.f, 4.f};
        r.sortingOrder = order;
        return r;
    };
    auto& red = add("Red", 0.5f, 0);
    add("Blue", 0.f, 0);  // lower on screen: in front
    Capture();
    const rendertest::Rgb overlap = At(50, 50);
    EXPECT_TRUE(overlap.Near({0, 0, 255})) << overlap;
    // Only this changes between the two captures. Order 1 now outweighs blue's lower position, so
    // red must cover the same pixel.
    red.sortingOrder = 1;
    Capture();
    EXPECT_TRUE(At(50, 50).Near({255, 0, 0})) << At(50, 50);
}

}  // namespace
