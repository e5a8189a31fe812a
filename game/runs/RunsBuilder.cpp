/*
 * Lays out the widgets for a run's results and wires them to the components that fill or use them.
 * Build makes one object with the tracker and the retry component, gives both end panels the same
 * set of cards, and hands the resulting views to the tracker, which picks one when the run ends.
 * The retry buttons and the menu's card of best runs follow. Positions are fixed canvas units, so
 * widths, offsets and row heights depend on one another.
 */
#include "game/runs/RunsBuilder.h"

#include <string>

#include "engine/core/IfAlive.h"
#include "game/runs/BestRunsView.h"
#include "game/runs/QuickRetry.h"
#include "game/runs/RunStatisticsPanel.h"
#include "game/runs/RunStatisticsTracker.h"
#include "game/waves/WaveManager.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/UiTheme.h"

using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

namespace {
// The figures sit between the run's line under the title and the buttons at the bottom.
constexpr float kColumnsTop = -360.f;
constexpr float kColumnsHeight = 430.f;
constexpr float kHeadingHeight = 64.f;
constexpr float kLineSize = 32.f;
// Six rows fit the card: the first starts 76 below its top, and the last ends at 76 + 5 * 56 + 50
// = 406 of 430. A seventh would end at 462, outside it.
constexpr float kWeaponRowHeight = 56.f;
constexpr Vector2 kCardTopLeft{0.f, 1.f};
constexpr Vector2 kCardTopRight{1.f, 1.f};
// The mirror image of Main Menu, which MainScene puts at plus endButtonsX on the same height.
constexpr Vector2 kEndRetryPosition{-UiTheme::endButtonsX, UiTheme::endButtonsY};
}  // namespace

// Dereferences the wave manager, both end panels, the pause card and the menu panel from the
// context, so they must be set before this call.
void RunsBuilder::Build(MainSceneContext& c) {
    auto& object = c.scene.CreateGameObject("RunStatistics");
    auto& tracker = object.AddComponent<RunStatisticsTracker>();
    tracker.waveManager = *c.waves;
    tracker.gameoverPanel = BuildStatisticsPanel(c, *c.gameoverPanel);
    tracker.stageCompletePanel = BuildStatisticsPanel(c, *c.stageCompletePanel);
    BuildRetryButtons(c, object.AddComponent<QuickRetry>());
    BuildBestRuns(c);
}

RectTransform& RunsBuilder::Column(MainSceneContext& c, RectTransform& panel, const char* name,
                                   const char* heading, float x, float width) {
    RectTransform& column = c.ui.Rect(name, panel, UiTheme::top, {x, kColumnsTop}, {width, kColumnsHeight});
    // The card is only a backing, so it must not catch pointer hits meant for something else.
    c.ui.Background(column, UiTheme::card, UiTheme::cardRadius).raycastTarget = false;
    c.ui.BoldLabel(c.ui.Rect("Heading", column, UiTheme::top, {0.f, -8.f}, {width - 40.f, kHeadingHeight}),
                   40.f, 28.f, UiTheme::title)
        .text = heading;
    return column;
}

RunStatisticsPanel& RunsBuilder::BuildStatisticsPanel(MainSceneContext& c, RectTransform& panel) {
    auto& view = panel.gameObject().AddComponent<RunStatisticsPanel>();
    // Who played, with the starting weapon's icon before the line.
    RectTransform& hero = c.ui.Rect("HeroLine", panel, UiTheme::top, {0.f, -285.f}, {1500.f, 70.f});
    view.heroWeaponIcon =
        c.ui.Picture(c.ui.Rect("HeroWeaponIcon", hero, UiTheme::centre, {0.f, 0.f}, {70.f, 70.f}), "");
    view.heroText =
        c.ui.Label(c.ui.Fill("HeroText", hero), "", 44.f, TextAnchor::MiddleCenter, UiTheme::text);

    // Three cards side by side: 880 + 520 + 400 wide, 25 apart.
    RectTransform& figures = Column(c, panel, "FiguresColumn", "The Run", -485.f, 880.f);
    // Two pairs of name and value columns: 24 to 294 and 294 to 424, then 456 to 726 and 726 to
    // 856, which leaves 24 free at the right of the 880 wide card. Both lists grow together, so
    // the same index gives a name column and its values.
    for (float x : {24.f, 456.f}) {
        view.figureNames.push_back(TableText(c, figures, "FigureNames", x, 270.f, TextAnchor::UpperLeft));
        view.figureValues.push_back(
            TableText(c, figures, "FigureValues", x + 270.f, 130.f, TextAnchor::UpperRight));
    }

    // x is the card's centre: 240 with a width of 520 spans -20 to 500, which is 25 right of the
    // figures card's edge at -485 + 440 = -45.
    RectTransform& weapons = Column(c, panel, "WeaponsColumn", "Damage by Weapon", 240.f, 520.f);
    BuildWeaponRows(c, weapons, view);

    RectTransform& kills = Column(c, panel, "KillsColumn", "Enemies Defeated", 725.f, 400.f);
    view.killNames = TableText(c, kills, "KillNames", 24.f, 260.f, TextAnchor::UpperLeft);
    view.killCounts = TableText(c, kills, "KillCounts", 284.f, 92.f, TextAnchor::UpperRight);
    return view;
}

engine::Text& RunsBuilder::TableText(MainSceneContext& c, RectTransform& column, const char* name, float x,
                                     float width, TextAnchor alignment) {
    // Starts 80 below the card's top and is 430 - 64 - 32 = 334 high, so 16 stay free at the
    // bottom.
    RectTransform& rect = c.ui.Rect(name, column, kCardTopLeft, {x, -kHeadingHeight - 16.f},
                                    {width, kColumnsHeight - kHeadingHeight - 32.f});
    engine::Text& text = c.ui.Label(rect, "", kLineSize, alignment,
                                    alignment == TextAnchor::UpperLeft ? UiTheme::text : UiTheme::title);
    // Names and values are separate texts matched line by line; a wrapped name would push the
    // names below it out of step with their values.
    text.wrap = false;
    return text;
}

void RunsBuilder::BuildWeaponRows(MainSceneContext& c, RectTransform& column, RunStatisticsPanel& view) {
    for (int i = 0; i < kWeaponRows; ++i) {
        const float y = -kHeadingHeight - 12.f - static_cast<float>(i) * kWeaponRowHeight;
        RectTransform& row = c.ui.Rect("WeaponRow" + std::to_string(i + 1), column, UiTheme::top, {0.f, y},
                                       {480.f, kWeaponRowHeight - 6.f});
        RunStatisticsPanel::WeaponRow entry;
        entry.root = row.gameObject();
        entry.icon = c.ui.Picture(c.ui.Rect("Icon", row, {0.f, 0.5f}, {0.f, 0.f}, {50.f, 50.f}), "");
        // Across the 480 wide row the icon takes 0 to 50, the name 70 to 370 and the damage the
        // last 110, so widening one means narrowing another.
        entry.name = c.ui.Label(c.ui.Rect("Name", row, {0.f, 0.5f}, {70.f, 0.f}, {300.f, 50.f}), "",
                                kLineSize, TextAnchor::MiddleLeft, UiTheme::text);
        entry.name->wrap = false;
        entry.damage = c.ui.Label(c.ui.Rect("Damage", row, {1.f, 0.5f}, {0.f, 0.f}, {110.f, 50.f}), "",
                                  kLineSize, TextAnchor::MiddleRight, UiTheme::title);
        view.weaponRows.push_back(entry);
    }
    // Centred in the same card as the rows, so it would overlap them if both were visible.
    view.noDamageText =
        c.ui.Label(c.ui.Rect("NoDamageText", column, UiTheme::centre, {0.f, 0.f}, {480.f, 80.f}),
                   "No hits landed", kLineSize, TextAnchor::MiddleCenter, UiTheme::text);
}

void RunsBuilder::BuildRetryButtons(MainSceneContext& c, QuickRetry& retry) {
    const auto again = engine::IfAlive(&retry, &QuickRetry::Retry);
    // All three buttons share this name and callback; a lookup by name has to start from the right
    // panel.
    c.ui.MakeButton("RetryButton", *c.gameoverPanel, UiTheme::bottom, kEndRetryPosition,
                    UiTheme::endButtonSize, "Retry", UiTheme::secondary, again);
    c.ui.MakeButton("RetryButton", *c.stageCompletePanel, UiTheme::bottom, kEndRetryPosition,
                    UiTheme::endButtonSize, "Retry", UiTheme::secondary, again);
    // The pause dialog's middle place, between Resume and the way to the menu (MainScene).
    c.ui.MakeButton("RetryButton", *c.pauseCard, UiTheme::centre, {0.f, UiTheme::pauseRetryY},
                    UiTheme::pauseButtonSize, "Retry", UiTheme::secondary, again);
}

void RunsBuilder::BuildBestRuns(MainSceneContext& c) {
    // Left of the logo and above the Characters button: each character's name with its best
    // run on the line under it.
    constexpr Vector2 size{420.f, 540.f};
    // Centred 45 above the menu's middle and 540 high, the card ends at -225, 20 above the
    // Characters button's top edge at -245.
    RectTransform& card = c.ui.Rect("BestRunsCard", *c.menuPanel, {0.f, 0.5f}, {24.f, 45.f}, size);
    c.ui.Background(card, UiTheme::card, UiTheme::cardRadius).raycastTarget = false;
    c.ui.BoldLabel(c.ui.Rect("Heading", card, UiTheme::top, {0.f, -10.f}, {size.x - 40.f, 70.f}), 44.f, 28.f,
                   UiTheme::title)
        .text = "Best Runs";
    auto& view = card.gameObject().AddComponent<BestRunsView>();
    const Vector2 listSize{size.x - 48.f, size.y - 100.f};
    view.names = c.ui.Label(c.ui.Rect("BestNames", card, kCardTopLeft, {24.f, -90.f}, listSize), "",
                            kLineSize, TextAnchor::UpperLeft, UiTheme::text);
    view.names->bold = true;
    // Lies over the names with the same top, size and font size, indented by 16. Names and results
    // can then take alternate lines, with only the names bold; changing one label's metrics alone
    // would break that.
    view.results = c.ui.Label(c.ui.Rect("BestResults", card, kCardTopLeft, {40.f, -90.f}, listSize), "",
                              kLineSize, TextAnchor::UpperLeft, UiTheme::title);
    view.note = c.ui.Label(c.ui.Rect("BestNote", card, UiTheme::bottom, {0.f, 24.f}, {size.x - 48.f, 200.f}),
                           "", 30.f, TextAnchor::LowerCenter, UiTheme::text);
}
