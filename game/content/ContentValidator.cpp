/*
 * Runs one load of the content and turns what it collected into a report: the problem lines first,
 * then a one-line summary whose wording depends on whether that list is empty.
 */
#include "game/content/ContentValidator.h"

#include "engine/platform/Resources.h"
#include "game/content/ContentLibrary.h"

ContentReport ContentValidator::Validate() {
    ContentProblems problems;
    // The load fills problems, so it has to come before every read of problems below.
    const ContentLibrary& library = ContentLibrary::LoadCurrent(problems);
    ContentReport report;
    report.problems = problems.lines();
    if (problems.dropped() > 0)
        report.problems.push_back("... and " + std::to_string(problems.dropped()) + " more");
    if (report.ok()) {
        report.summary = "Content OK: " + library.Summary();
    } else {
        const size_t count = problems.size();
        report.summary = "Content has " + std::to_string(count) + (count == 1 ? " problem" : " problems") +
                         " (in " + engine::Resources::Root().string() + ")";
    }
    return report;
}
