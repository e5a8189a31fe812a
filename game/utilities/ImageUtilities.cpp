/*
 * Moves pictures between disk, textures and sprites. Loading goes from file bytes through
 * LoadImage to a shared texture, which SpriteFromTexture can wrap for drawing; saving encodes the
 * texture first and then writes the bytes. Reasons for a failure go to the log, not to the caller.
 */
#include "game/utilities/ImageUtilities.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/UserFolders.h"

std::string ImageUtilities::GetAndroidDCIMPath() { return engine::UserFolders::Pictures().string(); }

std::shared_ptr<engine::Texture2D> ImageUtilities::GetTextureAtPath(const std::string& path) {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as present and goes on to
    // the read instead of returning null silently.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return nullptr;
    std::string bytes, problem;
    if (engine::RegularFile::Read(path, bytes, problem, kMaxFileBytes) != engine::RegularFile::Result::Read) {
        // The file can vanish between the check above and the read; an empty problem is reported
        // as that case.
        engine::Log::Error("Picture " + path +
                           " cannot be read: " + (problem.empty() ? "it is gone" : problem));
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    if (!texture->LoadImage({data, bytes.size()}, problem)) {
        engine::Log::Error("Picture " + path + " cannot be shown: " + problem);
        return nullptr;
    }
    return texture;
}

void ImageUtilities::SaveTextureToPath(const engine::Texture2D& texture, const std::string& path) {
    std::string problem;
    const std::vector<uint8_t> png = texture.EncodeToPNG(problem);
    // Returning before the file is opened keeps an old picture at path when encoding fails, since
    // trunc would empty it.
    if (png.empty()) {
        engine::Log::Error("Error saving image: " + problem);
        return;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so a full disk shows up in the check below; the
    // destructor would swallow that error.
    if (file) file.close();
    if (!file) {
        engine::Log::Error("Error saving image: cannot write " + path + ": " + std::strerror(errno));
        return;
    }
    engine::Log::Info("Image saved successfully!");
}

std::optional<engine::Sprite> ImageUtilities::SpriteFromTexture(
    std::shared_ptr<const engine::Texture2D> tex) {
    if (!tex) return std::nullopt;
    // The size is read before std::move(tex) empties the pointer.
    const engine::Rect whole{0.f, 0.f, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    return engine::Sprite{std::move(tex), whole, {0.5f, 0.5f}, kPixelsPerUnit};
}
