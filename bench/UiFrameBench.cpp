// Cost of the UI's share of a frame: the event system's raycast, the layout pass and the
// text layout, on a shop-like screen of cards in a grid with stat rows.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

RectTransform& MakeRect(Scene& scene, const std::string& name, Transform* parent, Vector2 size) {
    auto& rect =
        static_cast<RectTransform&>(scene.CreateGameObjectWith<RectTransform>(name, parent).transform());
    rect.SetSizeDelta(size);
    return rect;
}

// cards cards of one image, one button and rows text rows each, in a grid.
void BuildShop(Scene& scene, int cards, int rows) {
    scene.CreateGameObject("EventSystem").AddComponent<EventSystem>();
    GameObject& canvasObject = scene.CreateGameObjectWith<RectTransform>("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    RectTransform& grid = MakeRect(scene, "Grid", canvas.rectTransform(), {1800, 1000});
    auto& layout = grid.gameObject().AddComponent<GridLayoutGroup>();
    layout.cellSize = {280, 480};
    layout.spacing = {20, 20};
    for (int c = 0; c < cards; ++c) {
        RectTransform& card = MakeRect(scene, "Card" + std::to_string(c), &grid, {280, 480});
        card.gameObject().AddComponent<Image>().cornerRadius = 16;
        card.gameObject().AddComponent<Button>();
        auto& list = card.gameObject().AddComponent<VerticalLayoutGroup>();
        list.spacing = 4;
        for (int r = 0; r < rows; ++r) {
            RectTransform& row = MakeRect(scene, "Row", &card, {260, 40});
            Text& text = row.gameObject().AddComponent<Text>();
            text.text = "Attack Speed +" + std::to_string(r * 5) + "%";
            text.autoSize = true;
            text.fontSizeMax = 40;
        }
    }
}

void BM_UiFrame(benchmark::State& state) {
    Input::Reset();
    Canvas::SetScreenSize(1280, 720);
    Engine engine;
    BuildShop(engine.scene(), static_cast<int>(state.range(0)), 6);
    float x = 0.f;
    for (auto _ : state) {
        // The pointer sweeps across the screen, so hover and raycasts change every frame.
        Input::BeginFrame();
        x = x > 1280.f ? 0.f : x + 7.f;
        Input::SetPointer(x, 360.f, false);
        engine.RunFrame(1.f / 60.f);
    }
    state.counters["widgets"] = static_cast<double>(state.range(0) * 8);
}
BENCHMARK(BM_UiFrame)->Arg(6)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);

void BM_TextAutoSize(benchmark::State& state) {
    Canvas::SetScreenSize(1920, 1080);
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& canvasObject = scene.CreateGameObjectWith<RectTransform>("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    Text& text =
        MakeRect(scene, "Label", canvas.rectTransform(), {300, 80}).gameObject().AddComponent<Text>();
    text.autoSize = true;
    text.fontSizeMax = 200;
    int n = 0;
    for (auto _ : state) {
        // A new string each time, as a ticking counter forces a new layout.
        text.text = "Wave " + std::to_string(++n) + " of 20";
        benchmark::DoNotOptimize(text.GetFontSize());
    }
}
BENCHMARK(BM_TextAutoSize)->Unit(benchmark::kMicrosecond);

}  // namespace
