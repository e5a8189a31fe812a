#pragma once
// OffscreenFixture: a fresh scene, a content folder of its own for sprites, and (on request)
// an offscreen renderer whose frames the test reads back pixel by pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/SceneHarness.h"

namespace rendertest {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool Near(Rgb other, int tolerance = 8) const;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);

inline const Rgb kRed{255, 0, 0};
inline const Rgb kGreen{0, 128, 0};

// A square SVG (size x size pixels) split into a left and a right half of two colours.
std::string HalvesSvg(int size, const std::string& left, const std::string& right);
// A square SVG of one colour.
std::string SolidSvg(int size, const std::string& fill);

class OffscreenFixture : public ::testing::Test {
protected:
    OffscreenFixture();
    ~OffscreenFixture() override;

    void WriteSprite(const std::string& name, const std::string& svg) const;
    // Opens an offscreen renderer of this size (fails the test if it cannot).
    engine::Renderer& OpenOffscreen(int width, int height, engine::Batching batching = engine::Batching::Auto,
                                    engine::FrameFill fill = engine::FrameFill::Auto);
    // A camera at (x, y, -10) showing orthographicSize units above and below its centre.
    engine::Camera& AddCamera(float orthographicSize, engine::Color background, float x = 0.f, float y = 0.f);
    // Draws the scene as it stands and keeps the pixels for At().
    void Capture();
    // The last capture, 0xAARRGGBB row by row from the top-left corner.
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    // Pixel of the last capture, from the top-left corner.
    Rgb At(int x, int y) const;
    // How many pixels of the last capture in [x0, x1) x [y0, y1) satisfy the test.
    template <class Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }

    engine::testing::SceneHarness harness;
    engine::Scene& scene() { return harness.scene(); }
    std::filesystem::path root;

private:
    std::vector<uint32_t> pixels_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace rendertest
