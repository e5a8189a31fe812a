/*
 * Draws a block of text lines as textured quads in the object's local space. Each frame the size
 * on screen picks a raster size, the context supplies one picture per line, and pixel measures are
 * turned back into world units for layout. Each line's rim goes down before its glyphs. The text
 * can therefore sharpen with zoom while its layout stays close to the authored size.
 */
#include "engine/render/TextMesh.h"

#include <sstream>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {

// An empty line in the middle is kept as an entry, but a final newline adds none: "a\n\nb\n" gives
// "a", "" and "b".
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
    // Divides by the rounded raster size, not emPixels, so rounding changes sharpness and not
    // world size. With fontSize 0.5 and raster 25 a pixel is 0.02 units, and a picture 30 pixels
    // high is 0.6.
    const float unitsPerPixel = fontSize / static_cast<float>(raster);
    const std::vector<std::string> lines = Lines(text);
    std::vector<TextImage> images;
    float blockHeight = 0.f;
    for (const std::string& line : lines) {
        images.push_back(context.Text(line, raster, bold));
        blockHeight += static_cast<float>(images.back().height) * unitsPerPixel;
    }
    // The block of lines is centred on the object vertically; each line aligns on its own.
    float top = blockHeight * 0.5f;
    for (size_t i = 0; i < images.size(); ++i) {
        const TextImage& image = images[i];
        const float width = static_cast<float>(image.width) * unitsPerPixel;
        const float height = static_cast<float>(image.height) * unitsPerPixel;
        // Local y runs up and a rectangle starts at its bottom, so the height comes off first. Two
        // lines of 0.6 start from top 0.6 and get bottoms 0 and -0.6.
        top -= height;
        if (image.texture) {
            const Rect local{AlignedLeft(alignment, width), top, width, height};
            DrawOutline(context, lines[i], raster, world, local);
            context.DrawTexture(image.region(), context.WorldQuad(world, local), color);
        }
    }
}

void TextMesh::DrawOutline(RenderContext& context, const std::string& line, int raster, const Matrix4& world,
                           const Rect& local) const {
    if (outlineWidth <= 0.f) return;
    Color rimColor = outlineColor;
    rimColor.a *= color.a;
    if (rimColor.a <= 0.f) return;
    // The rim is outlineWidth ems wide: that many times the em in the line's pixels.
    const TextImage rim = context.TextRim(line, raster, bold, outlineWidth * static_cast<float>(raster));
    if (!rim.texture) return;
    // The rim picture is larger by its margin on every side, so the rectangle grows equally to
    // keep the rim aligned with the glyphs. A margin of 3 pixels at fontSize 0.5 and raster 25 is
    // 0.06 units.
    const float margin = static_cast<float>(rim.margin) * fontSize / static_cast<float>(raster);
    const Rect around{local.x - margin, local.y - margin, local.width + 2.f * margin,
                      local.height + 2.f * margin};
    context.DrawTexture(rim.region(), context.WorldQuad(world, around), rimColor);
}

}  // namespace engine
