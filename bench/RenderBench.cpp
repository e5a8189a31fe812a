// Cost of drawing a frame at 1280 x 720 against the number of enemies on screen: sorting the
// world, building the draw list and rasterising it with the offscreen (software) backend.
// A window uses the GPU for the last part, so its frames cost less than these.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace {

using namespace engine;

const char* const kEnemySprites[] = {"Bench/Blob", "Bench/Spitter", "Bench/Golem", "Bench/Zip"};

// Sprites of about the detail of the game's own (outlined shapes with a highlight), written
// once to a folder of the bench's own.
void WriteSprites(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "Sprites" / "Bench");
    const char* fills[] = {"#e02d62", "#ffd23f", "#8a5536", "#8fe04a", "#48c2ff"};
    const char* names[] = {"Blob", "Spitter", "Golem", "Zip", "Bullet"};
    for (int i = 0; i < 5; ++i) {
        std::ofstream(root / "Sprites" / "Bench" / (std::string(names[i]) + ".svg"))
            << "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128'>"
            << "<path d='M20,110 Q10,40 64,16 Q118,40 108,110 Z' fill='" << fills[i]
            << "' stroke='#2b1d2e' stroke-width='4' stroke-linejoin='round'/>"
            << "<ellipse cx='46' cy='52' rx='12' ry='8' fill='#ffffff' opacity='0.85'/>"
            << "<circle cx='52' cy='70' r='9' fill='#ffffff' stroke='#2b1d2e' stroke-width='3'/>"
            << "<circle cx='80' cy='70' r='9' fill='#ffffff' stroke='#2b1d2e' "
               "stroke-width='3'/></svg>";
    }
}

// enemies sprites spread over the view, a bullet for every enemy and a damage number for
// every tenth.
void BuildWorld(Scene& scene, int enemies) {
    auto& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition(Vector3(0.f, 0.f, -10.f));
    cameraObject.AddComponent<Camera>().orthographicSize = 9.f;
    const auto place = [&](const char* sprite, Vector2 at, float size, const char* layer) {
        auto& object = scene.CreateGameObject(sprite);
        object.transform().SetPosition(Vector3(at, 0.f));
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.size = {size, size};
        renderer.sortingLayerName = layer;
    };
    for (int i = 0; i < enemies; ++i) {
        // A fixed scatter over 32 x 18 units (the view), so every run draws the same frame.
        const Vector2 at{static_cast<float>((i * 7919) % 320) / 10.f - 16.f,
                         static_cast<float>((i * 104729) % 180) / 10.f - 9.f};
        place(kEnemySprites[i % 4], at, 1.2f, "Enemies");
        place("Bench/Bullet", at + Vector2(0.6f, 0.3f), 0.35f, "Bullets");
        if (i % 10 == 0) {
            auto& text = scene.CreateGameObject("Damage").AddComponent<TextMesh>();
            text.transform().SetPosition(Vector3(at + Vector2(0.f, 1.5f), 0.f));
            text.text = std::to_string(10 + i % 90);
            text.sortingLayerName = "Effects";
        }
    }
}

void BM_RenderFrameOffscreen(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto root = std::filesystem::temp_directory_path() / "candy-render-bench";
    WriteSprites(root);
    SpriteLibrary::SetRoot(root);
    Engine engine;
    auto& renderer = engine.System<Renderer>();
    if (!renderer.Open({.backend = RenderBackend::Offscreen})) {
        state.SkipWithError(renderer.lastError().c_str());
        return;
    }
    BuildWorld(engine.scene(), static_cast<int>(state.range(0)));
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    renderer.ReadPixels(pixels, width, height);  // rasterises every sprite once
    for (auto _ : state) {
        // Reading the frame back makes SDL draw everything it has batched.
        renderer.ReadPixels(pixels, width, height);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetComplexityN(state.range(0));
    renderer.Close();
}
BENCHMARK(BM_RenderFrameOffscreen)
    ->Arg(50)
    ->Arg(100)
    ->Arg(300)
    ->Arg(600)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The part of a frame that is ours whatever the backend: finding and sorting the drawables.
void BM_SortWorld(benchmark::State& state) {
    Engine engine;
    BuildWorld(engine.scene(), static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Renderer::SortedDrawables(engine.scene()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SortWorld)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
