#pragma once
// The menu's card of best runs: for each character that has finished a run, in the order of
// the Characters screen, its best one from the run history (most waves, then the longest):
// the name, and the run on the line under it.
// The history is read once, when the menu's scene starts; a history that could not be read
// is said on the card.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class CharacterDataSO;
class RunHistory;

class BestRunsView : public engine::Component {
public:
    // Authored
    engine::Ref<engine::Text> names;    // on the first line of each entry
    engine::Ref<engine::Text> results;  // on the second
    engine::Ref<engine::Text> note;     // "No runs yet" or what went wrong with the history

    // (character, "7 of 20 waves, 6:32") for each character with a run.
    static std::vector<std::pair<std::string, std::string>> Lines(
        const RunHistory& history, const std::vector<const CharacterDataSO*>& characters);
    // The texts of the two labels for those lines: each entry takes two lines, the name on
    // the first and the result on the second.
    static std::pair<std::string, std::string> Entries(
        const std::vector<std::pair<std::string, std::string>>& lines);

    void Start() override;
};
