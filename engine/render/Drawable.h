#pragma once
// Drawable: a component that draws itself in the world (sprites, world text, particles).
// The renderer draws every active, enabled drawable each frame, ordered by sorting layer,
// then sortingOrder (lower first), then height (higher y first, so lower objects stand in
// front), then creation order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class RenderContext;

class Drawable : public Component {
public:
    // Authored
    std::string sortingLayerName = "Default";  // a name of SortingLayer::layers()
    int sortingOrder = 0;

    ~Drawable() override;

    // Draws with the frame's camera. Called only by the renderer, only with a video device.
    virtual void Draw(RenderContext& context) const = 0;
    // The world y this drawable sorts by within its layer and order.
    virtual float SortY() const;

    // Rises with every drawable made: the last tie-break of the drawing order.
    uint64_t creationSerial() const { return creationSerial_; }
    // Every active, enabled drawable of every scene, in no particular order. Kept as they
    // are enabled and disabled, so a frame finds them without looking through the scene.
    static const std::vector<Drawable*>& live() { return live_; }

private:
    static constexpr size_t kNotLive = static_cast<size_t>(-1);

    void ActiveAndEnabledChanged() final;
    void Leave();

    static inline uint64_t nextSerial_ = 0;
    static inline std::vector<Drawable*> live_;
    const uint64_t creationSerial_ = nextSerial_++;
    size_t liveIndex_ = kNotLive;
};

}  // namespace engine
