#pragma once
// The run's figures, retry and history in the main scene: the statistics tracker, the
// figures on the game over and stage complete screens, Retry beside Main Menu on both and in
// the pause dialog, and the card of best runs on the menu. Runs after the panels are built.
#include "engine/core/Vector.h"
#include "engine/ui/TextAnchor.h"

struct MainSceneContext;
class QuickRetry;
class RunStatisticsPanel;

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class RunsBuilder {
public:
    RunsBuilder() = delete;

    // How many weapons the damage column lists (the most damaging).
    static constexpr int kWeaponRows = 6;

    static void Build(MainSceneContext& c);

private:
    static RunStatisticsPanel& BuildStatisticsPanel(MainSceneContext& c, engine::RectTransform& panel);
    static engine::RectTransform& Column(MainSceneContext& c, engine::RectTransform& panel, const char* name,
                                         const char* heading, float x, float width);
    // One column of a table in a card: names (left-aligned) or values (right-aligned).
    static engine::Text& TableText(MainSceneContext& c, engine::RectTransform& column, const char* name,
                                   float x, float width, engine::TextAnchor alignment);
    static void BuildWeaponRows(MainSceneContext& c, engine::RectTransform& column, RunStatisticsPanel& view);
    static void BuildRetryButtons(MainSceneContext& c, QuickRetry& retry);
    static void BuildBestRuns(MainSceneContext& c);
};
