#pragma once
// The one way every screen lists stats: GenerateStatContainers fills a parent with one row
// per entry of a stat dictionary, in the dictionary's order, then evens out the rows' text
// sizes a couple of frames later (once automatic sizing has measured the new texts).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/stats/StatDictionary.h"

namespace engine {
class Transform;
}
class StatContainer;

class StatContainerManager : public engine::Component {
public:
    static inline engine::Ref<StatContainerManager> instance;

    // Authored: the row template instantiated for every generated row.
    engine::Prefab<StatContainer> statContainer;

    // Empties parent at once, then adds one uncoloured row per entry.
    static void GenerateStatContainers(const StatDictionary& statDictionnary, engine::Transform& parent);

    void Awake() override;
    void OnDestroy() override;

private:
    void GenerateContainers(const StatDictionary& statDictionnary, engine::Transform& parent);
    // Gives every row of one generation the smallest name size any of them needed. Rows
    // destroyed meanwhile (the parent was filled again) are skipped.
    static void ResizeTexts(const std::vector<engine::Ref<StatContainer>>& statContainers);
};
