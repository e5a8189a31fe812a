#pragma once
// Drawable: a component that draws itself in the world (sprites, world text, particles).
// The renderer draws every active, enabled drawable each frame, ordered by sorting layer,
// then sortingOrder (lower first), then height (higher y first, so lower objects stand in
// front), then creation order.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class RenderContext;

class Drawable : public Component {
public:
    // Authored
    std::string sortingLayerName = "Default";  // a name of SortingLayer::layers()
    int sortingOrder = 0;

    // Draws with the frame's camera. Called only by the renderer, only with a video device.
    virtual void Draw(RenderContext& context) const = 0;
    // The world y this drawable sorts by within its layer and order.
    virtual float SortY() const;
};

}  // namespace engine
