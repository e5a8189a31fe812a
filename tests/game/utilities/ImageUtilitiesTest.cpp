// Picture files: a texture saved as PNG reads back the same, failures are logged and never
// thrown, and F12's files land in the game's folder of the pictures folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "game/utilities/ImageUtilities.h"
#include "game/utilities/ScreenshotFiles.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::Pixel32;
using engine::Texture2D;

// Returns up to `bytes` bytes from the start of the file. The string is cut to what was really
// read, so a short file gives a short string and a missing one an empty string, not one padded
// with zeros.
std::string Head(const std::filesystem::path& file, size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(bytes));
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

// Each test gets a fixture of its own, so it starts with a new folder and a new log capture, and
// the counts below cover that one test alone.
struct ImageFiles : ::testing::Test {
    engine::testing::TempFolder folder;
    engine::LogCapture logs;

    // 3 x 2, every pixel different, one half see-through.
    static Texture2D Sample() {
        // The different colours and unequal sides make a flipped, mirrored or transposed picture
        // fail the pixel comparison, and the half see-through pixel shows that alpha survives the
        // file.
        Texture2D texture(3, 2);
        texture.SetPixel(0, 0, {255, 0, 0, 255});
        texture.SetPixel(1, 0, {0, 255, 0, 255});
        texture.SetPixel(2, 0, {0, 0, 255, 255});
        texture.SetPixel(0, 1, {10, 20, 30, 128});
        texture.SetPixel(1, 1, {255, 255, 255, 255});
        return texture;  // (2, 1) stays clear
    }
};

TEST_F(ImageFiles, ASavedTextureIsAPngThatReadsBackPixelForPixel) {
    const std::string path = (folder.path() / "shot.png").string();
    const Texture2D original = Sample();
    ImageUtilities::SaveTextureToPath(original, path);
    EXPECT_EQ(logs.Count("Image saved successfully!"), 1);
    // These eight bytes open every PNG file, so the format is checked apart from the game's own
    // reader.
    EXPECT_EQ(Head(path, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    const std::shared_ptr<Texture2D> read = ImageUtilities::GetTextureAtPath(path);
    // The null check and the size checks stop the test, because the pixel loop below relies on
    // both.
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->width(), 3);
    ASSERT_EQ(read->height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(read->GetPixel(x, y), original.GetPixel(x, y)) << x << "," << y;
    }
    // Saving again replaces the file.
    ImageUtilities::SaveTextureToPath(Texture2D(5, 4), path);
    // The first picture was 3 wide, so a width of 5 can only come from the second save.
    EXPECT_EQ(ImageUtilities::GetTextureAtPath(path)->width(), 5);
}

TEST_F(ImageFiles, AFailedSaveIsLoggedAsAnErrorAndLeavesNoFile) {
    // The parent folder doesn't exist, and saving is expected to fail instead of creating it.
    const auto missing = folder.path() / "no such folder" / "shot.png";
    ImageUtilities::SaveTextureToPath(Sample(), missing.string());
    EXPECT_EQ(logs.Count("Image saved successfully!"), 0);
    ASSERT_EQ(logs.CountAtLevel(engine::LogLevel::Error), 1);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // line begins with the prefix.
    EXPECT_EQ(logs.lines().back().text.rfind("Error saving image: ", 0), 0u) << logs.lines().back().text;
    EXPECT_NE(logs.lines().back().text.find(missing.string()), std::string::npos) << "names the file";
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(ImageFiles, NoFileGivesNothingQuietlyAndABrokenOneAnErrorNamingIt) {
    EXPECT_EQ(ImageUtilities::GetTextureAtPath((folder.path() / "absent.png").string()), nullptr);
    EXPECT_TRUE(logs.lines().empty()) << "a missing file is no error";

    folder.Write("notes.png", "this is text, not a picture");
    const std::string broken = (folder.path() / "notes.png").string();
    EXPECT_EQ(ImageUtilities::GetTextureAtPath(broken), nullptr);
    EXPECT_EQ(ImageUtilities::GetTextureAtPath(folder.path().string()), nullptr) << "a folder";
    ASSERT_EQ(logs.CountAtLevel(engine::LogLevel::Error), 2);
    EXPECT_NE(logs.lines()[0].text.find(broken), std::string::npos) << logs.lines()[0].text;
}

TEST_F(ImageFiles, ASpriteCoversTheWholeTextureAroundItsCentre) {
    // No texture gives an empty optional, not a sprite without a picture.
    EXPECT_FALSE(ImageUtilities::SpriteFromTexture(nullptr));
    const auto texture = std::make_shared<Texture2D>(250, 120);
    const std::optional<engine::Sprite> sprite = ImageUtilities::SpriteFromTexture(texture);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->rect, engine::Rect(0.f, 0.f, 250.f, 120.f));
    EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));
    // The world size follows from 100 pixels to a unit: 250 x 120 pixels become 2.5 x 1.2 units.
    EXPECT_EQ(sprite->worldSize(), engine::Vector2(2.5f, 1.2f));
}

TEST_F(ImageFiles, ScreenshotsGoToTheGamesFolderOneFileEach) {
    const auto when = std::chrono::system_clock::now();
    const std::filesystem::path first = ScreenshotFiles::Save(Sample(), folder.path(), when);
    // The same time gives the same base name, so this save has to step aside and leave the first
    // file alone.
    const std::filesystem::path second = ScreenshotFiles::Save(Sample(), folder.path(), when);
    EXPECT_EQ(first.parent_path(), folder.path() / "Candy Horde");
    EXPECT_EQ(first.filename().string().rfind("Candy Horde ", 0), 0u) << first;
    EXPECT_EQ(first.extension(), ".png");
    EXPECT_EQ(second.stem().string(), first.stem().string() + " (2)") << "the same second: a second file";
    EXPECT_NE(ImageUtilities::GetTextureAtPath(second.string()), nullptr);

    // A plain file stands where a folder is needed, so the game's folder can't be made inside it.
    // Save reports this with an empty path and a logged error.
    folder.Write("blocked", "a file where the pictures folder should be");
    EXPECT_TRUE(ScreenshotFiles::Save(Sample(), folder.path() / "blocked", when).empty());
    EXPECT_EQ(logs.CountContaining("Error saving image: cannot make the folder"), 1);
}

}  // namespace
