#pragma once
// LocalAdCanvas: a canvas of its own for a house ad, drawn over the game's canvas and kept
// through scene loads (an ad stays on screen while the main scene reloads under it).
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

class LocalAdCanvas {
public:
    LocalAdCanvas() = delete;

    // Over the game's canvas (order 0); the full-screen ad covers the banner too.
    static constexpr int kBannerOrder = 900;
    static constexpr int kFullScreenOrder = 1000;

    // A new root canvas with that order; its object is the ad's to destroy.
    static engine::RectTransform& Make(engine::Scene& scene, const std::string& name, int sortingOrder);
};
