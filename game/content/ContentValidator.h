#pragma once
// The check behind `candy-horde --validate-content` and the start-up gate: loads the whole
// content tree from the content store's root into the process's content library
// (ContentLibrary::LoadCurrent) and lists every problem found. The game then plays from that
// very library; nothing reads the files again.
#include <string>
#include <vector>

struct ContentReport {
    // "file: field: problem" lines in the order found: the first 100, then "... and N more".
    std::vector<std::string> problems;
    // "Content OK: 4 characters, ..." or "Content has 3 problems (in /path/content)".
    std::string summary;

    bool ok() const { return problems.empty(); }
};

class ContentValidator {
public:
    ContentValidator() = delete;

    // Never throws and never crashes on bad files: every problem is a line of the report.
    // The library is replaced even when there are problems (it then holds what loaded).
    static ContentReport Validate();
};
