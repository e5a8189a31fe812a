#include "engine/render/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr int kSegmentsPerCorner = 8;

// Outline of a rounded rectangle in local units, counter-clockwise from the bottom-right
// corner's lower end (convex, so it fills as a fan).
// With `segmented`, square corners too get every segment's point (all on the corner), so
// that two outlines of one rectangle pair up point for point.
std::vector<Vector2> RoundedOutline(const Rect& r, float radius, bool segmented = false) {
    std::vector<Vector2> outline;
    if (radius <= 0.f && !segmented) return {r.min(), {r.xMax(), r.y}, r.max(), {r.x, r.yMax()}};
    radius = std::max(radius, 0.f);
    const Vector2 centres[4] = {{r.xMax() - radius, r.y + radius},
                                {r.xMax() - radius, r.yMax() - radius},
                                {r.x + radius, r.yMax() - radius},
                                {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -90.f + 90.f * static_cast<float>(corner);
        for (int i = 0; i <= kSegmentsPerCorner; ++i) {
            const float angle = (start + 90.f * static_cast<float>(i) / kSegmentsPerCorner) * Mathf::Deg2Rad;
            outline.push_back(centres[corner] + radius * Vector2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

// The band between two outlines of as many points, as one four-cornered piece per segment
// (each convex, whatever the curve of the corners).
void FillBand(RenderContext& context, const std::vector<Vector2>& outer, const std::vector<Vector2>& inner,
              Color color) {
    for (size_t i = 0; i < outer.size(); ++i) {
        const size_t next = (i + 1) % outer.size();
        context.FillConvex({outer[i], outer[next], inner[next], inner[i]}, color);
    }
}

// The part of the full rectangle a filled image shows, and the matching part of its picture.
void CutFill(const Image& image, Rect& local, Rect& uv) {
    const float fraction = image.visibleFraction();
    const float shown = local.width * fraction;
    uv = {0.f, 0.f, fraction, 1.f};
    if (image.fillOrigin == Image::FillOrigin::Right) {
        local.x = local.xMax() - shown;
        uv.x = 1.f - fraction;
    }
    local.width = shown;
}

// The rectangle shrunk to the sprite's proportions, centred.
Rect FitAspect(const Rect& r, Vector2 natural) {
    if (natural.x <= 0.f || natural.y <= 0.f || r.width <= 0.f || r.height <= 0.f) return r;
    const float scale = std::min(r.width / natural.x, r.height / natural.y);
    const Vector2 size = natural * scale;
    return {r.center().x - size.x * 0.5f, r.center().y - size.y * 0.5f, size.x, size.y};
}

}  // namespace

void UiPainter::Draw(RenderContext& context, const Scene& scene) {
    std::vector<CanvasDrawItem> items;
    for (const Canvas* canvas : Canvas::CanvasesInDrawOrder(scene)) {
        items.clear();
        canvas->CollectDrawables(items);
        for (const CanvasDrawItem& item : items) {
            context.SetClip(item.clipped ? &item.clip : nullptr);
            if (const auto* image = dynamic_cast<const Image*>(item.graphic)) DrawImage(context, *image);
            if (const auto* text = dynamic_cast<const Text*>(item.graphic)) DrawText(context, *text);
        }
    }
    context.SetClip(nullptr);
}

void UiPainter::DrawImage(RenderContext& context, const Image& image) {
    if (!image.rectTransform() || image.drawColor().a <= 0.f || image.visibleFraction() <= 0.f) return;
    if (image.sprite.empty()) {
        DrawRoundedRect(context, image);
    } else {
        DrawSpriteImage(context, image);
    }
}

void UiPainter::DrawRoundedRect(RenderContext& context, const Image& image) {
    const Rect r = image.visibleRect();
    // A rectangle squeezed to nothing (or inside out, by its offsets) shows nothing.
    if (r.width <= 0.f || r.height <= 0.f) return;
    const float radius = std::min({image.cornerRadius, r.width * 0.5f, r.height * 0.5f});
    const Matrix4 toScreen = image.rectTransform()->localToWorldMatrix();
    const auto toPixels = [&](std::vector<Vector2>& outline) {
        for (Vector2& point : outline) {
            const glm::vec4 screen = toScreen * glm::vec4(point, 0.f, 1.f);
            point = context.ScreenToPixel({screen.x, screen.y});
        }
    };
    if (image.borderWidth > 0.f) {
        // The band between the outline and the outline moved in by the width.
        const float width = std::min({image.borderWidth, r.width * 0.5f, r.height * 0.5f});
        const Rect inner{r.x + width, r.y + width, r.width - 2.f * width, r.height - 2.f * width};
        std::vector<Vector2> outer = RoundedOutline(r, radius, true);
        std::vector<Vector2> hole = RoundedOutline(inner, radius - width, true);
        toPixels(outer);
        toPixels(hole);
        FillBand(context, outer, hole, image.drawColor());
        return;
    }
    std::vector<Vector2> outline = RoundedOutline(r, std::max(radius, 0.f));
    toPixels(outline);
    context.FillConvex(outline, image.drawColor());
}

void UiPainter::DrawSpriteImage(RenderContext& context, const Image& image) {
    const RectTransform& rt = *image.rectTransform();
    Rect local =
        image.preserveAspect ? FitAspect(rt.rect(), SpriteLibrary::PixelSize(image.sprite)) : rt.rect();
    Rect uv;
    CutFill(image, local, uv);
    context.DrawSprite(image.sprite, context.ScreenQuad(rt.localToWorldMatrix(), local), image.drawColor(),
                       uv);
}

void UiPainter::DrawText(RenderContext& context, const Text& text) {
    const RectTransform* rt = text.rectTransform();
    const Color color = text.drawColor();
    if (!rt || color.a <= 0.f || text.text.empty()) return;
    const Matrix4 toScreen = rt->localToWorldMatrix();
    const float size = text.GetFontSize();
    const float emPixels = size * glm::length(Vector3(toScreen[1]));
    const int raster = TextTextureCache::RasterSize(emPixels);
    const float unitsPerPixel = size / static_cast<float>(raster);
    for (const TextLine& line : text.lines()) {
        const TextImage picture = context.Text(line.text, raster, text.bold);
        if (!picture.texture) continue;
        const float width = static_cast<float>(picture.width) * unitsPerPixel;
        const float height = static_cast<float>(picture.height) * unitsPerPixel;
        const Rect box{line.position.x, line.position.y - height, width, height};
        context.DrawTexture(picture.region(), context.ScreenQuad(toScreen, box), color);
    }
}

}  // namespace engine
