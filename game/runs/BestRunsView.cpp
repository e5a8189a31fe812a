/*
 * Fills the best-runs card once, at Start: the history is loaded, Lines picks and words one best
 * run per character, and Entries spreads these over two overlapping labels. The note is set last,
 * since it depends on both the load and the lines.
 */
#include "game/runs/BestRunsView.h"

#include "game/content/ResourcesManager.h"
#include "game/runs/RunHistory.h"
#include "game/runs/RunStatistics.h"
#include "game/stats/CharacterDataSO.h"

std::vector<std::pair<std::string, std::string>> BestRunsView::Lines(
    const RunHistory& history, const std::vector<const CharacterDataSO*>& characters) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const CharacterDataSO* character : characters) {
        const std::optional<RunRecord> best = history.BestOf(character->Name());
        // A character without a recorded run gets no entry, so the result can be shorter than the
        // character list, or empty.
        if (!best) continue;
        lines.emplace_back(character->Name(), std::to_string(best->wavesSurvived) + " of " +
                                                  std::to_string(best->waveCount) + " waves, " +
                                                  RunStatistics::FormatTime(best->secondsSurvived));
    }
    return lines;
}

std::pair<std::string, std::string> BestRunsView::Entries(
    const std::vector<std::pair<std::string, std::string>>& lines) {
    std::string namesText;
    std::string resultsText;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Two lines an entry: the names skip the results' lines and the results the names'.
        namesText += (i == 0 ? "" : "\n\n") + lines[i].first;
        // The leading newline drops the results by one line. Two entries give names "A", blank,
        // "B" and results blank, "a", blank, "b", so each result falls under its name.
        resultsText += (i == 0 ? "\n" : "\n\n") + lines[i].second;
    }
    return {namesText, resultsText};
}

void BestRunsView::Start() {
    RunHistory history(RunHistory::DefaultPath());
    // Must come before Lines and problem(), which read what it loaded. It can also move an
    // unreadable file aside, so opening the menu may touch the disk.
    history.Load();
    const auto lines = Lines(history, ResourcesManager::Characters());
    const auto [namesText, resultsText] = Entries(lines);
    if (names) names->text = namesText;
    if (results) results->text = resultsText;
    if (!note) return;
    // A load problem takes precedence over the empty-list message, because a failed load leaves no
    // runs either.
    note->text = !history.problem().empty() ? history.problem() : lines.empty() ? "No runs yet" : "";
}
