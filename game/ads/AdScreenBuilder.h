#pragma once
// AdScreenBuilder: the full-screen house ad on its own canvas above everything: a dimmed
// backdrop that catches every tap, the creative in a 16:9 card (a tap on it opens its web
// page), a close button (AdCloseButton) and, for a rewarded ad, the countdown line above.
#include <functional>

#include "game/ads/AdScreen.h"
#include "game/ads/LocalAdContext.h"

class AdScreenBuilder {
public:
    AdScreenBuilder() = delete;

    static constexpr const char* kCloseButtonName = "AdCloseButton";
    static constexpr const char* kCreativeButtonName = "AdCreativeButton";

    // The screen's AdScreen (on the canvas root, which the ad destroys when it closes).
    static AdScreen& Build(const LocalAdContext& context, float countdownSeconds,
                           std::function<void()> onClose, std::function<void()> onCreativeClick);
};
