/*
 * Gives rendering tests a renderer that draws without a display, and a scratch folder of SVG
 * sprites for it to load. The constructor creates the folder and points the sprite library at it;
 * a test then writes its sprites, opens the renderer and adds a camera. Once a frame is drawn,
 * Capture copies its pixels and At reads single colours from that copy, so Capture has to come
 * first and be repeated after each new frame. The free functions build the SVG text and compare
 * and print colours.
 */
#include "OffscreenFixture.h"

#include <cstdlib>
#include <fstream>
#include <ostream>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"

namespace rendertest {

// Each channel is compared on its own and the limit is included: with a tolerance of 2, 128
// matches 130 but not 131.
bool Rgb::Near(Rgb other, int tolerance) const {
    return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance &&
           std::abs(b - other.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

std::string HalvesSvg(int size, const std::string& left, const std::string& right) {
    // The half is an integer division, so size should be even: 5 would give two halves of 2 and
    // leave the last column unpainted.
    const std::string s = std::to_string(size), half = std::to_string(size / 2);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" + s + "'>" +
           "<rect x='0' y='0' width='" + half + "' height='" + s + "' fill='" + left + "'/>" + "<rect x='" +
           half + "' y='0' width='" + half + "' height='" + s + "' fill='" + right + "'/></svg>";
}

std::string SolidSvg(int size, const std::string& fill) {
    const std::string s = std::to_string(size);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" + s +
           "'><rect x='0' y='0' width='" + s + "' height='" + s + "' fill='" + fill + "'/></svg>";
}

OffscreenFixture::OffscreenFixture() {
    // No display is needed anywhere: the offscreen backend forces SDL's offscreen driver too.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The process id and test name keep tests running side by side out of each other's folders.
    // GoogleTest has a current test only while one is running, so the fixture cannot be built
    // outside a test.
    root = std::filesystem::temp_directory_path() /
           ("candy-render-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root / "Sprites");
    engine::SpriteLibrary::SetRoot(root);
}

OffscreenFixture::~OffscreenFixture() {
    if (auto* renderer = engine::Renderer::Current()) renderer->Close();
    // Passing an error code keeps remove_all from throwing on a file system error, which inside a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void OffscreenFixture::WriteSprite(const std::string& name, const std::string& svg) const {
    const auto path = root / "Sprites" / (name + ".svg");
    // A name may hold a subfolder, such as "ui/button", which has to exist before the file can be
    // opened.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << svg;
}

engine::Renderer& OffscreenFixture::OpenOffscreen(int width, int height, engine::Batching batching,
                                                  engine::FrameFill fill) {
    auto& renderer = harness.engine().System<engine::Renderer>();
    engine::RenderSettings settings;
    settings.backend = engine::RenderBackend::Offscreen;
    settings.batching = batching;
    settings.fill = fill;
    settings.width = width;
    settings.height = height;
    // An ASSERT cannot be used here, as it returns no value and this function must return a
    // reference. A failed open is reported and the test goes on.
    EXPECT_TRUE(renderer.Open(settings)) << renderer.lastError();
    return renderer;
}

engine::Camera& OffscreenFixture::AddCamera(float orthographicSize, engine::Color background, float x,
                                            float y) {
    auto& object = scene().CreateGameObject("Main Camera");
    object.tag = "MainCamera";
    object.transform().SetPosition(engine::Vector3(x, y, -10.f));
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = orthographicSize;
    camera.backgroundColor = background;
    return camera;
}

void OffscreenFixture::Capture() {
    auto* renderer = engine::Renderer::Current();
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->ReadPixels(pixels_, width_, height_)) << renderer->lastError();
}

Rgb OffscreenFixture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is outside the " << width_ << " x " << height_
                      << " frame";
        return {};
    }
    // Rows are stored one after another from y = 0: in a frame 4 wide, (1, 2) is at index 9. A
    // pixel 0xFF102030 gives 16, 32, 48, and its top byte is dropped.
    const uint32_t p = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
}

}  // namespace rendertest
