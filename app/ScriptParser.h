#pragma once
// ScriptParser: reads a script that drives the game as a person would, one command a line:
//
//   click NAME          press and release on the centre of the active button named NAME
//   press X Y           primary pointer down at (X, Y) screen pixels, origin bottom-left
//   drag X Y            move the pointer while it is down
//   release             pointer up where it is
//   key down|up NAME    a key (W, Up, Escape, Space, Enter, F11, 0...)
//   wait SECONDS        let that much game time pass (frames of the fixed step)
//   waitfor NAME [timeout SECONDS]
//                       let frames pass until an active button named NAME is there (fails
//                       after SECONDS of game time, 10 by default)
//   ad KIND             show an ad for trying them out: rewarded, interstitial or banner-top
//   screenshot FILE     write the frame on screen to a PNG file
//   quit                end the run
//
// Blank lines and lines starting with # are skipped. Every number has a range (a wait of at
// most an hour, points within kMaxCoordinate pixels of the origin); a number outside it is an
// error of its line.
#include <string>
#include <vector>

#include "engine/ui/Input.h"

struct ScriptCommand {
    enum class Kind {
        Click,
        Press,
        Drag,
        Release,
        KeyDown,
        KeyUp,
        Wait,
        WaitFor,
        Ad,
        Window,
        Screenshot,
        Quit
    };

    Kind kind = Kind::Quit;
    int line = 0;          // 1-based line in the script
    std::string argument;  // button name, key name or file
    float x = 0.f, y = 0.f;
    float seconds = 0.f;
    engine::Key key = engine::Key::Unknown;
    bool focused = true;  // window: whether the window has the player's attention after the line
};

class ScriptParser {
public:
    // The longest wait a line may ask for: an hour of game time.
    static constexpr float kMaxWaitSeconds = 3600.f;
    // Points lie within this many pixels of the origin on each axis (larger than any screen).
    static constexpr float kMaxCoordinate = 16384.f;

    // Parses the whole text. On the first bad line returns false with error
    // "line N: problem" (and out untouched).
    static bool Parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);
    // Reads and parses a file; errors start with the file's name.
    static bool Load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error);
    // A limit as the problem lines show it ("3600", "0.5").
    static std::string FormatLimit(float value);
};
