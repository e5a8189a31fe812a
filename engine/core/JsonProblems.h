#pragma once
// JsonProblems: where the readers of one piece of authored JSON put what is wrong with it, one
// "path.field: problem" line each. A loader that gives up at the first problem keeps only
// that one; a content check that shows authors the whole list keeps every line.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonProblems {
public:
    enum class Keep { First, All };

    // A keep-all list holds this many lines; later problems are only counted, and lines are
    // cut to kMaxLineLength characters, so a hostile file cannot print megabytes.
    static constexpr size_t kMaxLines = 100;
    static constexpr size_t kMaxLineLength = 300;

    explicit JsonProblems(Keep keep) : keep_(keep) {}

    // "source: path: problem", or "path: problem" without a source. Dropped once a
    // keep-first list holds its problem.
    void Add(std::string_view source, std::string_view path, std::string_view problem);
    void AddLine(std::string line);
    // Counts problems found but not worded (beyond what a finder keeps).
    void AddUnlisted(size_t count) { dropped_ += count; }

    // True once a keep-first list has its problem: readers stop reading then.
    bool stopped() const { return keep_ == Keep::First && !lines_.empty(); }
    // The first kMaxLines problems.
    const std::vector<std::string>& lines() const { return lines_; }
    // Every problem found, kept or only counted.
    size_t size() const { return lines_.size() + dropped_; }
    size_t dropped() const { return dropped_; }
    bool empty() const { return lines_.empty(); }
    // The first problem, or "" when there is none.
    const std::string& first() const;

private:
    Keep keep_;
    std::vector<std::string> lines_;
    size_t dropped_ = 0;
};

}  // namespace engine
