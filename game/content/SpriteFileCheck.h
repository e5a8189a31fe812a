#pragma once
// Every SVG file under Sprites/ must be a picture the renderer can draw: the UI, the arena
// and the effects name sprites in code, so the files are checked, not only the ones the data
// files name. A file that is no picture (random bytes, empty, a folder or a pipe under its
// name) is a problem of that file; without this check it would only warn when first drawn.
#include <string>

#include "game/content/ContentProblems.h"

class SpriteFileCheck {
public:
    SpriteFileCheck() = delete;

    static constexpr const char* kFolder = "Sprites";

    // One "Sprites/<name>.svg: (file): problem" line per sprite that cannot be drawn, in
    // path order.
    static void Check(ContentProblems& problems);

private:
    static void CheckFile(const std::string& relativePath, ContentProblems& problems);
};
