#pragma once
// UiPainter: draws the screen-space UI over the world: every active canvas, bottom first,
// each element in the canvas's hierarchy order, clipped by its RectMask2D.
namespace engine {

class Image;
class RenderContext;
class Scene;
class Text;

class UiPainter {
public:
    static void Draw(RenderContext& context, const Scene& scene);

private:
    static void DrawImage(RenderContext& context, const Image& image);
    static void DrawRoundedRect(RenderContext& context, const Image& image);
    static void DrawSpriteImage(RenderContext& context, const Image& image);
    static void DrawText(RenderContext& context, const Text& text);
};

}  // namespace engine
