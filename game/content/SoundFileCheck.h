#pragma once
// Every sound definition under Sounds/ and every tune under Music/ must be one the engine can
// make: the game's events and menus name theirs in code, so the files are read, not only the
// sounds the data files name. A definition is read and checked, not synthesised, which keeps
// the check quick; the limits of a definition keep any sound quick to make later.
#include <string>

#include "game/content/ContentProblems.h"

class SoundFileCheck {
public:
    SoundFileCheck() = delete;

    // One "Sounds/<name>.json: field: problem" (or Music/...) line per definition that
    // cannot be made. Sounds a data file named are skipped: their problems are listed at the
    // field that names them already.
    static void Check(ContentProblems& problems);

private:
    // "Sounds/Feedback/Dodge.json" -> "Feedback/Dodge"
    static std::string SoundName(const std::string& relativePath);
};
