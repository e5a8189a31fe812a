#pragma once
// Picture files: where the player's pictures go, reading a picture into a texture, writing a
// texture as PNG, and a sprite over a whole texture.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

class ImageUtilities {
public:
    ImageUtilities() = delete;

    // The folder of the player's own pictures on this system (the name comes from the phone,
    // where it is the camera's folder): on the desktop the XDG pictures folder, ~/Pictures
    // when none is set (engine::UserFolders).
    static std::string GetAndroidDCIMPath();
    // The picture in the file at path; nothing when there is no file there (nothing is read
    // then), or, with an error naming the file, when it cannot be read or is no picture.
    static std::shared_ptr<engine::Texture2D> GetTextureAtPath(const std::string& path);
    // Writes the texture as PNG to path, replacing any file there, and logs "Image saved
    // successfully!"; on failure logs the error "Error saving image: " and why.
    static void SaveTextureToPath(const engine::Texture2D& texture, const std::string& path);
    // A sprite over the whole texture, pivot in the centre, 100 pixels a world unit; nothing
    // for no texture.
    static std::optional<engine::Sprite> SpriteFromTexture(std::shared_ptr<const engine::Texture2D> tex);

    static constexpr float kPixelsPerUnit = 100.f;
    // Pictures are read up to this size (far above any screenshot).
    static constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;
};
