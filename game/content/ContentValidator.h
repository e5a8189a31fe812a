#pragma once
// The check behind `candy-horde --validate-content` and the start-up gate: loads the whole
// content tree from the content store's root and lists every problem found.
#include <string>
#include <vector>

struct ContentReport {
    // "file: field: problem" lines, all of them, in the order found.
    std::vector<std::string> problems;
    // "Content OK: 4 characters, ..." or "Content has 3 problems (in /path/content)".
    std::string summary;

    bool ok() const { return problems.empty(); }
};

class ContentValidator {
public:
    ContentValidator() = delete;

    // Never throws and never crashes on bad files: every problem is a line of the report.
    static ContentReport Validate();
};
