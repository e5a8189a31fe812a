/*
 * Add words a problem and passes it to AddLine, the one place where the keep mode, the line limit
 * and the length cut apply.
 */
#include "engine/core/JsonProblems.h"

namespace engine {

void JsonProblems::Add(std::string_view source, std::string_view path, std::string_view problem) {
    std::string line;
    line.reserve(source.size() + path.size() + problem.size() + 4);
    if (!source.empty()) line.append(source).append(": ");
    line.append(path).append(": ").append(problem);
    AddLine(std::move(line));
}

void JsonProblems::AddLine(std::string line) {
    if (stopped()) return;
    if (lines_.size() >= kMaxLines) {
        ++dropped_;
        return;
    }
    // Cuts to 297 characters before adding the dots, so a 350-character line ends at exactly 300.
    if (line.size() > kMaxLineLength) line.resize(kMaxLineLength - 3), line.append("...");
    lines_.push_back(std::move(line));
}

const std::string& JsonProblems::first() const {
    static const std::string none;
    return lines_.empty() ? none : lines_.front();
}

}  // namespace engine
