#pragma once
// The problems found in a content tree, one "file: field: problem" line each, in the order
// they were found. Loading never stops at the first problem: authors see the whole list.
#include <string>
#include <string_view>
#include <vector>

class ContentProblems {
public:
    // Field "(file)" stands for the file as a whole (unreadable, not JSON, ...).
    void Add(std::string_view file, std::string_view field, std::string_view problem);

    const std::vector<std::string>& lines() const { return lines_; }
    size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }

private:
    std::vector<std::string> lines_;
};
