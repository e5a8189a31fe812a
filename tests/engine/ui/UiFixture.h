/*
 * Gives UI tests a ready scene in which they build widgets by name, parent, position and size. The
 * helpers build on each other: MakeButton puts its button on the object that MakeImage made, which
 * in turn comes from MakeRect. Clicks on those buttons end up in one list, in the order they
 * happen. Input is static state shared by all tests, so it is reset both before and after each
 * one.
 */
#pragma once
// A scene with an EventSystem and a 1920 x 1080 canvas, and helpers that build widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAutomation.h"

namespace engine::uitest {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Input::Reset();
        Canvas::SetScreenSize(1920, 1080);
        harness.scene().CreateGameObject("EventSystem").AddComponent<EventSystem>();
        canvas = &MakeCanvas("Canvas");
    }
    ~UiFixture() override { Input::Reset(); }

    Canvas& MakeCanvas(const std::string& name) {
        GameObject& object = harness.scene().CreateGameObjectWith<RectTransform>(name);
        return object.AddComponent<Canvas>();
    }
    RectTransform& root() const { return *canvas->rectTransform(); }

    // A rectangle anchored at its parent's centre.
    RectTransform& MakeRect(const std::string& name, Transform* parent, Vector2 anchoredPosition,
                            Vector2 size) {
        // Creating the object with a RectTransform as its transform is what makes the static_cast
        // on the next line valid.
        GameObject& object = harness.scene().CreateGameObjectWith<RectTransform>(name, parent);
        auto& rect = static_cast<RectTransform&>(object.transform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(anchoredPosition);
        return rect;
    }
    Image& MakeImage(const std::string& name, Transform* parent, Vector2 anchoredPosition, Vector2 size) {
        return MakeRect(name, parent, anchoredPosition, size).gameObject().AddComponent<Image>();
    }
    // A button with an image that counts its clicks in clicks[name].
    Button& MakeButton(const std::string& name, Transform* parent, Vector2 anchoredPosition,
                       Vector2 size = {200.f, 100.f}) {
        Image& image = MakeImage(name, parent, anchoredPosition, size);
        Button& button = image.gameObject().AddComponent<Button>();
        // Each click appends the button's name, so a test can see both the order of clicks and
        // repeated ones. The name is captured by value because the parameter is gone by the time a
        // click arrives.
        button.onClick.AddListener([this, name] { clicked.push_back(name); });
        return button;
    }
    // Only for components whose object has a RectTransform: the cast is unchecked.
    static Vector2 CenterOf(const Component& c) {
        return static_cast<const RectTransform&>(c.transform()).WorldCenter();
    }

    // Declared before driver, because members are initialised in this order and the driver takes
    // the harness's engine.
    testing::SceneHarness harness;
    testing::UiDriver driver{harness.engine()};
    Canvas* canvas = nullptr;
    std::vector<std::string> clicked;
};

}  // namespace engine::uitest
