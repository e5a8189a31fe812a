// A picture in memory: the screen's read-back pixels keep their colours, and bytes that are
// no picture leave the texture as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace {

using engine::Pixel32;
using engine::Texture2D;

TEST(Texture2D, ReadBackPixelsKeepTheirChannelsAndPlaces) {
    // 0xAARRGGBB, rows from the top.
    const std::vector<uint32_t> screen{0xFF112233u, 0x80FF0000u, 0xFF00FF00u, 0x000000FFu};
    const Texture2D texture = Texture2D::FromArgb(screen, 2, 2);
    EXPECT_EQ(texture.GetPixel(0, 0), (Pixel32{0x11, 0x22, 0x33, 0xFF}));
    EXPECT_EQ(texture.GetPixel(1, 0), (Pixel32{0xFF, 0, 0, 0x80}));
    EXPECT_EQ(texture.GetPixel(0, 1), (Pixel32{0, 0xFF, 0, 0xFF}));
    EXPECT_EQ(texture.GetPixel(1, 1), (Pixel32{0, 0, 0xFF, 0}));
    EXPECT_EQ(texture.GetPixel(2, 0), Pixel32{}) << "outside";
}

TEST(Texture2D, PngRoundTripAndBytesThatAreNoPicture) {
    Texture2D texture(4, 1);
    texture.SetPixel(3, 0, {1, 2, 3, 4});
    std::string problem;
    const std::vector<uint8_t> png = texture.EncodeToPNG(problem);
    ASSERT_FALSE(png.empty()) << problem;

    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(png, problem)) << problem;
    EXPECT_EQ(loaded.width(), 4);
    EXPECT_EQ(loaded.GetPixel(3, 0), (Pixel32{1, 2, 3, 4}));

    const std::string text = "plain words";
    const std::vector<uint8_t> junk(text.begin(), text.end());
    EXPECT_FALSE(loaded.LoadImage(junk, problem));
    EXPECT_NE(problem.find("not a picture"), std::string::npos) << problem;
    EXPECT_EQ(loaded.width(), 4) << "unchanged";
}

}  // namespace
