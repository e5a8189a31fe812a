#pragma once
// Options: the command line of candy-horde.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;         // no window, no sound device, fixed 1/60 s steps
    std::optional<int> frames;     // stop after this many frames
    std::string screenshot;        // PNG written after the last frame
    std::optional<uint64_t> seed;  // random seed of the run
    std::string saveDir;           // persistent data folder
    std::string contentDir;        // content root
    std::string logFile;           // the log is also written here
    std::string script;            // drives the game from a file of commands
    bool autoplay = false;         // the built-in player bot
    std::optional<int> character;  // the character the bot plays, 1 for the first
    bool validateContent = false;  // check the content tree and exit
    std::string ads;           // "on", "off" or "fail": how the local ad network answers (empty: as authored)
    std::string perfLog;       // frame times, phase by phase, one line a second
    std::optional<int> horde;  // a crowded run of this many enemies at once (frame checks)
    bool noVsync = false;      // the window draws as fast as it can
    bool fixedStep = false;    // a window's frames are 1/60 s of game time each, as headless ones
    std::string fill = "auto";  // who fills a window's pixels: "auto", "driver" or "engine"
    std::string record;         // the run is recorded to this file
    std::string replay;         // plays the run recorded in this file

    // Reads argv. Returns nullopt when the program should exit at once, with the message
    // printed and exitCode set: 0 after --help, 2 for a bad command line.
    static std::optional<Options> Parse(int argc, const char* const* argv, int& exitCode);
    // The same for a list of arguments after the program name (tests).
    static std::optional<Options> Parse(const std::vector<std::string>& args, int& exitCode);
};
