#pragma once
// UiAutomation: finds controls by name and works out where to tap them, for scripted input
// (the app's --script click NAME, the autoplay bot, tests). A tap is then fed to Input like a
// person's: pointer down at the point for one frame, up at the same point the next.
#include <string_view>

#include "engine/core/Vector.h"

namespace engine {

class Button;
class GameObject;
class RectTransform;
class Scene;

class UiAutomation {
public:
    // The first Button on an object of that name that is active in the hierarchy, or nullptr.
    static Button* FindActiveButton(const Scene& scene, std::string_view name);
    // The first active object of that name (any kind), or nullptr.
    static GameObject* FindActiveObject(const Scene& scene, std::string_view name);
    // Screen point (pixels, origin bottom-left) at the centre of the rectangle.
    static Vector2 ScreenCenter(const RectTransform& rect);
    // A tap at the object's centre would reach it: the top-most raycast target there is the
    // object or one of its children.
    static bool IsTappable(const Scene& scene, const GameObject& object);
};

}  // namespace engine
