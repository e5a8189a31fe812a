/*
 * Turns a creative's description into UI objects: Build makes one button that fills the parent,
 * then hangs the pictures and the title under it, all placed through PlaceInCreative with a single
 * scale. AddTestBadge is a separate step that marks a corner of a finished creative.
 */
#include "game/ads/AdCreativeView.h"

#include "engine/render/SpriteLibrary.h"
#include "game/widgets/UiTheme.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

// Creative units (top-left origin, y down) to a rect anchored at the creative's top-left.
RectTransform& PlaceInCreative(UiFactory& ui, const std::string& name, RectTransform& creative,
                               Vector2 topLeft, Vector2 size, float scale) {
    // The creative counts y downwards and the canvas upwards, so y is negated: at scale 0.5, (100,
    // 40) becomes (50, -20) from the top-left anchor.
    RectTransform& rect =
        ui.Rect(name, creative, {0.f, 1.f}, {topLeft.x * scale, -topLeft.y * scale}, size * scale);
    return rect;
}

}  // namespace

engine::Button& AdCreativeView::Build(UiFactory& ui, RectTransform& parent, const AdCreative& creative,
                                      Vector2 size, const std::string& buttonName,
                                      std::function<void()> onClick) {
    RectTransform& root = ui.Fill(buttonName, parent);
    engine::Image& background = root.gameObject().AddComponent<engine::Image>();
    background.sprite = creative.background;
    auto& button = root.gameObject().AddComponent<engine::Button>();
    // Added as an authored listener, so a RemoveAllListeners call on the button leaves the click
    // action in place.
    button.onClick.AddAuthoredListener(std::move(onClick));

    const Vector2 natural = engine::SpriteLibrary::PixelSize(creative.background);
    // Width alone sets the scale: a drawing 3000 wide shown 1500 wide gives 0.5. A natural width
    // of zero falls back to 1, which avoids dividing by zero.
    const float scale = natural.x > 0.f ? size.x / natural.x : 1.f;
    for (const AdPicture& picture : creative.pictures) {
        // The height serves for both sides, so the box is square: centre (400, 300) with height
        // 100 starts at (350, 250).
        const Vector2 box{picture.height, picture.height};
        RectTransform& rect = PlaceInCreative(ui, "Picture", root, picture.center - box / 2.f, box, scale);
        ui.Picture(rect, picture.sprite);
    }
    const Vector2 titleTopLeft{creative.titleBox.x, creative.titleBox.y};
    const Vector2 titleSize{creative.titleBox.width, creative.titleBox.height};
    RectTransform& titleRect = PlaceInCreative(ui, "Title", root, titleTopLeft, titleSize, scale);
    engine::Text& title = ui.Label(titleRect, creative.title, titleSize.y * scale * 0.7f,
                                   engine::TextAnchor::MiddleCenter, UiTheme::text);
    title.bold = true;
    title.wrap = false;
    title.autoSize = true;
    title.fontSizeMax = titleSize.y * scale * 0.7f;
    title.fontSizeMin = 12.f;
    return button;
}

void AdCreativeView::AddTestBadge(UiFactory& ui, RectTransform& creative, Vector2 anchor, float height) {
    // The inset points inwards from the chosen corner: height 52 gives (15.6, 15.6) at anchor (0,
    // 0) and (-15.6, -15.6) at (1, 1).
    const Vector2 inset{anchor.x > 0.5f ? -height * 0.3f : height * 0.3f,
                        anchor.y > 0.5f ? -height * 0.3f : height * 0.3f};
    RectTransform& badge = ui.Rect("TestAdBadge", creative, anchor, inset, {height * 3.2f, height});
    ui.Background(badge, UiTheme::bar, height * 0.28f).raycastTarget = false;
    ui.Label(ui.Fill("Text", badge), "Test Ad", height * 0.62f, engine::TextAnchor::MiddleCenter,
             UiTheme::title)
        .bold = true;
}
