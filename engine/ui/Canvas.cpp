/*
 * Fits root canvases to the screen, runs their layout pass and lists what they draw. A canvas
 * joins live_ in Awake and leaves it in its destructor; SetScreenSize and CanvasesInDrawOrder both
 * walk that list. A new screen size or interface scale goes through ApplyScreenSize, which does
 * nothing for a nested canvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// The clip is passed by value, so a mask narrows it for its own object and everything below but
// not for siblings.
void CollectFrom(const Transform& node, bool clipped, Rect clip, std::vector<CanvasDrawItem>& out) {
    // UI lives on RectTransforms: a plain Transform (and all below it) draws nothing.
    const auto* rect = dynamic_cast<const RectTransform*>(&node);
    if (!rect || !node.gameObject().activeInHierarchy()) return;
    // Masks are handled before any graphic is collected, so a mask also clips the graphics of its
    // own object, whatever the order of the components.
    for (const UiBehaviour* part : rect->uiParts()) {
        if (part->uiKind() != UiBehaviour::Kind::Mask || !part->enabled()) continue;
        const Rect bounds = rect->GetWorldBounds();
        clip = clipped ? clip.Intersect(bounds) : bounds;
        clipped = true;
    }
    for (const UiBehaviour* part : rect->uiParts()) {
        if (part->uiKind() == UiBehaviour::Kind::Graphic && part->enabled()) {
            out.push_back({static_cast<const Graphic*>(part), clipped, clip});
        }
    }
    for (const Transform* child : node.children()) CollectFrom(*child, clipped, clip, out);
}

}  // namespace

Canvas::~Canvas() { std::erase(live_, this); }

void Canvas::SetScreenSize(int width, int height) {
    // At least one pixel each way: a zero size would give ScaleFor a logarithm of zero and
    // ApplyScreenSize a division by a zero scale.
    Screen::width_ = std::max(width, 1);
    Screen::height_ = std::max(height, 1);
    for (Canvas* canvas : live_) canvas->ApplyScreenSize();
}

float Canvas::ScaleFor(int width, int height, float matchWidthOrHeight) {
    // Interpolating the logarithms keeps the scale symmetric: doubling the width and
    // halving the height leaves a 0.5 match unchanged.
    const float logWidth = std::log2(static_cast<float>(width) / kReferenceWidth);
    const float logHeight = std::log2(static_cast<float>(height) / kReferenceHeight);
    // For example, 3840 x 1080 has logarithms 1 and 0; a match of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

void Canvas::SetInterfaceScale(float scale) {
    if (!(scale > 0.f) || !std::isfinite(scale)) return;
    interfaceScale_ = scale;
    ApplyScreenSize();
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::Awake() {
    // Listed once even if Awake runs again, or the canvas would be drawn twice.
    if (std::find(live_.begin(), live_.end(), this) == live_.end()) live_.push_back(this);
    ApplyScreenSize();
}

void Canvas::LateUpdate() {
    if (isRootCanvas()) RebuildLayout();
}

void Canvas::RebuildLayout() {
    if (RectTransform* root = rectTransform()) LayoutRebuilder::Rebuild(*root);
}

void Canvas::ApplyScreenSize() {
    RectTransform* root = rectTransform();
    if (!root || !isRootCanvas()) return;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    scaleFactor_ = ScaleFor(Screen::width(), Screen::height(), matchWidthOrHeight) * interfaceScale_;
    root->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    root->SetPivot({0.5f, 0.5f});
    root->SetLocalScale({scaleFactor_, scaleFactor_, 1.f});
    // The size is in canvas units, so that size times scale covers the screen: 3840 x 2160 at
    // scale 2 gives 1920 x 1080. Anything that changes the scale must set this again.
    root->SetSizeDelta({width / scaleFactor_, height / scaleFactor_});
    root->SetAnchoredPosition({width * 0.5f, height * 0.5f});
}

void Canvas::CollectDrawables(std::vector<CanvasDrawItem>& out) const {
    CollectFrom(transform(), false, Rect(), out);
}

std::vector<Canvas*> Canvas::CanvasesInDrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : live_) {
        if (&canvas->scene() == &scene && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            canvases.push_back(canvas);
        }
    }
    // A stable sort keeps canvases of equal sortingOrder in the order of live_, which is the order
    // of waking.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

}  // namespace engine
