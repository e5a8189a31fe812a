/*
 * Builds one problem line from its three parts and appends it to the list.
 */
#include "game/content/ContentProblems.h"

void ContentProblems::Add(std::string_view file, std::string_view field, std::string_view problem) {
    std::string line;
    // The 4 covers the two ": " separators.
    line.reserve(file.size() + field.size() + problem.size() + 4);
    line.append(file).append(": ").append(field).append(": ").append(problem);
    lines_.push_back(std::move(line));
}
