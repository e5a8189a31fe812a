#pragma once
// ScriptHost: what a script needs from the running game besides the input state.
#include <optional>
#include <string>

#include "engine/core/Vector.h"

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // The centre, in screen pixels with the origin bottom-left, of the active button whose
    // object has this name; nullopt when there is none.
    virtual std::optional<engine::Vector2> ButtonCentre(const std::string& name) = 0;
    // Writes the frame last drawn to a PNG file; false with the problem otherwise.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    // False from a scene load until the new scene's first frame has run: its components have
    // not started yet, so every panel still shows and buttons stand where they will not be.
    virtual bool SceneHasStarted() const = 0;
    // Shows an ad of this kind ("rewarded", "interstitial", "banner-top") for trying ads out;
    // false with the problem when it cannot.
    virtual bool ShowAd(const std::string& kind, std::string& error) {
        error = "there are no ads in this run (" + kind + ")";
        return false;
    }
};
