/*
 * Describes a stat row as a builder that creates its object, widgets and references in the scene
 * it is given, and sets up the column such rows sit in. The row's parts are placed by offsets from
 * its edges, so the name in the middle takes up whatever width the list assigns. Both texts share
 * one auto-sizing setup.
 */
#include "game/widgets/StatContainerPrefab.h"

#include "engine/core/Scene.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/widgets/StatContainer.h"
#include "game/widgets/UiFactory.h"
#include "game/widgets/UiTheme.h"

namespace {

constexpr float kIconSize = 44.f;
constexpr float kValueWidth = 130.f;
constexpr float kGap = 10.f;

engine::Text& AutoSizedLabel(UiFactory& ui, engine::RectTransform& rect, engine::TextAnchor alignment) {
    engine::Text& text = ui.Label(rect, "", StatContainerPrefab::maxFontSize, alignment, UiTheme::text);
    text.autoSize = true;
    text.fontSizeMin = 12.f;
    text.fontSizeMax = StatContainerPrefab::maxFontSize;
    text.wrap = false;
    return text;
}

}  // namespace

engine::Prefab<StatContainer> StatContainerPrefab::Make() {
    return engine::Prefab<StatContainer>([](engine::Scene& scene) -> StatContainer& {
        UiFactory ui(scene);
        auto& rowObject = scene.CreateGameObjectWith<engine::RectTransform>("StatContainer");
        auto& row = *rowObject.GetComponent<engine::RectTransform>();
        row.SetSizeDelta({400.f, rowHeight});
        auto& container = rowObject.AddComponent<StatContainer>();

        auto& icon = ui.Rect("StatImage", row, {0.f, 0.5f}, {0.f, 0.f}, {kIconSize, kIconSize});
        container.statImage = ui.Picture(icon, "");

        auto& name = ui.Fill("StatText", row);
        // In a row 400 wide the name spans 54 to 260 and the value 270 to 400, leaving a gap of 10
        // on either side of the name.
        name.SetOffsetMin({kIconSize + kGap, 0.f});
        name.SetOffsetMax({-(kValueWidth + kGap), 0.f});
        container.statText = AutoSizedLabel(ui, name, engine::TextAnchor::MiddleLeft);

        auto& value = ui.Fill("StatValueText", row);
        value.SetAnchors({1.f, 0.f}, {1.f, 1.f});
        value.SetPivot({1.f, 0.5f});
        value.SetOffsetMin({-kValueWidth, 0.f});
        value.SetOffsetMax({0.f, 0.f});
        container.statValueText = AutoSizedLabel(ui, value, engine::TextAnchor::MiddleRight);
        return container;
    });
}

void StatContainerPrefab::MakeList(engine::RectTransform& rect, float spacing) {
    auto& list = rect.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    list.spacing = spacing;
    list.childControlWidth = true;
    list.childForceExpandWidth = true;
    // Rows keep the template's height of 52, while the list sets their width in place of the
    // initial 400.
    list.childControlHeight = false;
    list.childForceExpandHeight = false;
}
