#pragma once
// Canvas: the root of a screen-space UI tree. Its RectTransform covers the screen; its local
// scale is the canvas scale, chosen so a layout authored for 1920 x 1080 fits any screen:
// scale = (w / 1920)^(1 - match) * (h / 1080)^match, with match = matchWidthOrHeight.
// A root canvas's interfaceScale (the player's choice, 1 as authored) multiplies that scale, so
// everything on it looks bigger and fewer canvas units span the screen.
// Canvases sit at the scene root. The app reports the screen size with SetScreenSize; every
// canvas follows at once. Each frame (LateUpdate) the canvas runs the layout pass of its tree.
// The renderer draws the canvases in CanvasesInDrawOrder, each through CollectDrawables.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;
class Scene;

// One element to draw: its graphic and, under a RectMask2D, the screen rectangle to clip to.
struct CanvasDrawItem {
    const Graphic* graphic = nullptr;
    bool clipped = false;
    Rect clip;
};

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1920.f;
    static constexpr float kReferenceHeight = 1080.f;

    // Authored
    // 0 scales with the width only, 1 with the height only.
    float matchWidthOrHeight = 0.5f;
    // Canvases with a higher order are drawn later (on top) and hit first.
    int sortingOrder = 0;

    ~Canvas() override;

    // Screen size in pixels; call at start and whenever the window's drawable size changes.
    static void SetScreenSize(int width, int height);
    // The scale for a screen of this size (canvas units to pixels).
    static float ScaleFor(int width, int height, float matchWidthOrHeight);

    // Canvas units to screen pixels (the root's local scale).
    float scaleFactor() const { return scaleFactor_; }
    float interfaceScale() const { return interfaceScale_; }
    // Takes effect at once; a scale that is not above 0 (or not a number) is ignored.
    void SetInterfaceScale(float scale);
    RectTransform* rectTransform() const;
    // Not inside another canvas: sizes itself to the screen.
    bool isRootCanvas() const;

    // Every enabled Graphic of active objects below this canvas, in drawing order: depth
    // first, a parent before its children, later siblings after (on top of) earlier ones.
    void CollectDrawables(std::vector<CanvasDrawItem>& out) const;
    // The active root canvases of the scene, bottom first (sortingOrder, then the order in
    // which they woke).
    static std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene);

    // Lays out the layout groups and size fitters of this canvas's tree now.
    void RebuildLayout();

    void Awake() override;
    void LateUpdate() override;

private:
    void ApplyScreenSize();

    float scaleFactor_ = 1.f;
    float interfaceScale_ = 1.f;
    static inline std::vector<Canvas*> live_;
};

}  // namespace engine
