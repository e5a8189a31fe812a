#pragma once
// The figures of a finished run on an end screen (game over or stage complete): who played
// with which starting weapon, a column of figures, the damage of each weapon with its icon
// and name (most first), and the enemies defeated of each kind. RunStatisticsBuilder makes
// the widgets; Show fills them.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RunStatistics;

class RunStatisticsPanel : public engine::Component {
public:
    struct WeaponRow {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> damage;
    };

    // Authored
    engine::Ref<engine::Text> heroText;
    engine::Ref<engine::Image> heroWeaponIcon;
    // The figures, shared out in order over as many (names, values) columns as there are.
    std::vector<engine::Ref<engine::Text>> figureNames;
    std::vector<engine::Ref<engine::Text>> figureValues;
    std::vector<WeaponRow> weaponRows;  // as many weapons as fit; the rest are left out
    engine::Ref<engine::Text> noDamageText;
    engine::Ref<engine::Text> killNames;
    engine::Ref<engine::Text> killCounts;

    void Show(const RunStatistics& statistics, int waveCount);

    // The figures column: (name, value) lines.
    static std::vector<std::pair<std::string, std::string>> Figures(const RunStatistics& statistics,
                                                                    int waveCount);
    // "Gummy Knight with Candy Cane (lvl 2)".
    static std::string HeroLine(const RunStatistics& statistics);

private:
    void ShowFigures(const RunStatistics& statistics, int waveCount);
    void ShowWeapons(const RunStatistics& statistics);
    void ShowKills(const RunStatistics& statistics);
};
