#include "engine/render/TextMesh.h"

#include <sstream>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

float AlignedLeft(TextMesh::Alignment alignment, float width) {
    switch (alignment) {
        case TextMesh::Alignment::Left: return 0.f;
        case TextMesh::Alignment::Right: return -width;
        case TextMesh::Alignment::Center: break;
    }
    return -width * 0.5f;
}

}  // namespace

void TextMesh::Draw(RenderContext& context) const {
    if (text.empty() || color.a <= 0.f || fontSize <= 0.f) return;
    const Matrix4 world = transform().localToWorldMatrix();
    // How many pixels one em covers at this zoom and scale.
    const float emPixels = fontSize * glm::length(Vector3(world[1])) * context.pixelsPerUnit();
    const int raster = TextTextureCache::RasterSize(emPixels);
    const float unitsPerPixel = fontSize / static_cast<float>(raster);
    std::vector<TextImage> images;
    float blockHeight = 0.f;
    for (const std::string& line : Lines(text)) {
        images.push_back(context.Text(line, raster, bold));
        blockHeight += static_cast<float>(images.back().height) * unitsPerPixel;
    }
    // The block of lines is centred on the object vertically; each line aligns on its own.
    float top = blockHeight * 0.5f;
    for (const TextImage& image : images) {
        const float width = static_cast<float>(image.width) * unitsPerPixel;
        const float height = static_cast<float>(image.height) * unitsPerPixel;
        top -= height;
        if (image.texture) {
            const Rect local{AlignedLeft(alignment, width), top, width, height};
            DrawOutline(context, image.region(), world, local);
            context.DrawTexture(image.region(), context.WorldQuad(world, local), color);
        }
    }
}

void TextMesh::DrawOutline(RenderContext& context, const TextureRegion& picture, const Matrix4& world,
                           const Rect& local) const {
    if (outlineWidth <= 0.f) return;
    Color rim = outlineColor;
    rim.a *= color.a;
    if (rim.a <= 0.f) return;
    const float offset = outlineWidth * fontSize;
    constexpr float kDiagonal = 0.7071f;
    const Vector2 directions[] = {
        {1.f, 0.f},
        {-1.f, 0.f},
        {0.f, 1.f},
        {0.f, -1.f},
        {kDiagonal, kDiagonal},
        {-kDiagonal, kDiagonal},
        {kDiagonal, -kDiagonal},
        {-kDiagonal, -kDiagonal},
    };
    for (const Vector2 direction : directions) {
        Rect shifted = local;
        shifted.x += direction.x * offset;
        shifted.y += direction.y * offset;
        context.DrawTexture(picture, context.WorldQuad(world, shifted), rim);
    }
}

}  // namespace engine
