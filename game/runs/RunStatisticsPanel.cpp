/*
 * Writes a finished run's figures into the widgets of an end screen. Show sets the hero line and
 * its icon, then passes the statistics to one method each for figures, weapons and kills. The
 * wording is built in static functions that touch no widget, and two-column lists go through
 * ColumnTexts. Most widget references may be unset, and those parts are then skipped.
 */
#include "game/runs/RunStatisticsPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "game/runs/ColumnTexts.h"
#include "game/runs/RunStatistics.h"

namespace {

// Rounds to the nearest whole number, halves away from zero: 12.5 shows as 13.
std::string Whole(float value) { return std::to_string(std::lround(value)); }

// Room between an icon and the centred line it stands before.
constexpr float kIconGap = 16.f;

// Puts a centred icon just before the centred text: half the text's width, the gap and half
// the icon's width to the left.
void PlaceIconBefore(engine::Image& icon, const engine::Text* text) {
    auto* rect = icon.GetComponent<engine::RectTransform>();
    if (!rect || !text) return;
    // A text 200 wide and an icon 40 wide give -100 - 16 - 20 = -136. This holds while both are
    // centred on the same point; the icon's height is left alone.
    const float x = -text->preferredWidth() / 2.f - kIconGap - rect->sizeDelta().x / 2.f;
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

}  // namespace

std::vector<std::pair<std::string, std::string>> RunStatisticsPanel::Figures(const RunStatistics& s,
                                                                             int waveCount) {
    // The order matters: ShowFigures cuts this list into consecutive blocks, so moving or adding a
    // line can shift others to the next column.
    return {
        {"Time survived", RunStatistics::FormatTime(s.secondsSurvived())},
        {"Waves survived", std::to_string(s.wavesSurvived()) + " of " + std::to_string(waveCount)},
        {"Level reached", "lvl " + std::to_string(s.levelReached())},
        {"Enemies defeated", std::to_string(s.enemiesDefeated())},
        {"Damage taken", Whole(s.damageTaken())},
        {"Attacks dodged", std::to_string(s.attacksDodged())},
        {"Health recovered", Whole(s.healthRecovered())},
        {"Health stolen", Whole(s.healthStolen())},
        {"Candy collected", std::to_string(s.candyCollected())},
        {"Coins collected", std::to_string(s.coinsCollected())},
        {"Gems collected", std::to_string(s.gemsCollected())},
        {"Coins spent", std::to_string(s.coinsSpent())},
    };
}

std::string RunStatisticsPanel::HeroLine(const RunStatistics& s) {
    std::string who = s.character().empty() ? "A hero" : s.character();
    // Without a starting weapon the level would mean nothing, so the name stands alone.
    if (s.startingWeapon().empty()) return who;
    return who + " with " + s.startingWeapon() + " (lvl " + std::to_string(s.startingWeaponLevel()) + ")";
}

void RunStatisticsPanel::Show(const RunStatistics& statistics, int waveCount) {
    if (heroText) heroText->text = HeroLine(statistics);
    if (heroWeaponIcon) {
        heroWeaponIcon->sprite = statistics.startingWeaponSprite();
        // With no sprite to draw, the icon is switched off.
        heroWeaponIcon->SetEnabled(!statistics.startingWeaponSprite().empty());
        // The hero text must already be set, because the icon's place is taken from that text's
        // width.
        PlaceIconBefore(*heroWeaponIcon, heroText.get());
    }
    ShowFigures(statistics, waveCount);
    ShowWeapons(statistics);
    ShowKills(statistics);
}

void RunStatisticsPanel::ShowFigures(const RunStatistics& statistics, int waveCount) {
    const auto figures = Figures(statistics, waveCount);
    // A column needs both a names and a values text, so extras in the longer list stay untouched.
    // With no pair at all, the return below also avoids dividing by zero.
    const size_t columns = std::min(figureNames.size(), figureValues.size());
    if (columns == 0) return;
    // Division rounded up, so no figure is left over: 12 figures over 5 columns give (12 + 4) / 5
    // = 3 each.
    const size_t perColumn = (figures.size() + columns - 1) / columns;
    for (size_t i = 0; i < columns; ++i) {
        // Clamping keeps late columns inside the list. In that example the fifth would start at 4
        // * 3 = 12, the end, and is set to empty text.
        const size_t first = std::min(i * perColumn, figures.size());
        const size_t last = std::min(first + perColumn, figures.size());
        ColumnTexts::Set(
            figureNames[i].get(), figureValues[i].get(),
            {figures.begin() + static_cast<long>(first), figures.begin() + static_cast<long>(last)});
    }
}

void RunStatisticsPanel::ShowWeapons(const RunStatistics& statistics) {
    const std::vector<RunStatistics::WeaponDamage> weapons = statistics.WeaponsByDamage();
    for (size_t i = 0; i < weaponRows.size(); ++i) {
        const WeaponRow& row = weaponRows[i];
        // Rows without a weapon are hidden. With more weapons than rows, the ones dealing least
        // damage go unshown, since the list is sorted.
        const bool used = i < weapons.size();
        if (row.root) row.root->SetActive(used);
        if (!used) continue;
        if (row.icon) row.icon->sprite = weapons[i].sprite;
        if (row.name) row.name->text = weapons[i].name;
        if (row.damage) row.damage->text = std::to_string(weapons[i].damage);
    }
    if (noDamageText) noDamageText->gameObject().SetActive(weapons.empty());
}

void RunStatisticsPanel::ShowKills(const RunStatistics& statistics) {
    std::vector<std::pair<std::string, std::string>> lines;
    // Kinds appear in the order they first fell, not by count.
    for (const RunStatistics::Kills& k : statistics.kills())
        lines.emplace_back(k.kind, std::to_string(k.count));
    // An empty list would leave the card blank, so a single line says there were none.
    if (lines.empty()) lines.emplace_back("None", "");
    ColumnTexts::Set(killNames.get(), killCounts.get(), lines);
}
