#pragma once
// The game's version, set once in the top CMakeLists.txt (project(... VERSION ...)) and
// compiled into this one file; --version prints it and the menu shows it in its corner.
#include <string>

class GameVersion {
public:
    GameVersion() = delete;

    // "0.1", "1.2.3": the version as the project declares it.
    static std::string Text();
    // The same with a "v" in front, as the menu shows it ("v0.1").
    static std::string Label();
};
