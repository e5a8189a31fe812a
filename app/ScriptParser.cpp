/*
 * Turns script text into a list of ScriptCommand values, checking words, ranges and key names up
 * front so that a mistake stops the script before it plays. Load reads the file and passes its
 * text to Parse, which splits it into lines, skips blank and comment lines and hands the words of
 * the others to ParseWords. Problems travel upwards as strings, where "" means none: ParseWords
 * describes the fault, Parse puts the line number before it and Load the path.
 */
#include "app/ScriptParser.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

// The words of a line; a click's name may contain spaces, so the rest of the line is kept.
struct Words {
    std::vector<std::string> items;
    // The line after its first word, trimmed at the ends but with inner spaces kept, which joining
    // items again could not restore.
    std::string restAfterFirst;
};

// For "click Play  Again" the items are click, Play and Again, and restAfterFirst is "Play  Again"
// with both spaces.
Words Split(const std::string& line) {
    Words words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.items.push_back(word);
    if (!words.items.empty()) {
        // Only whitespace can stand before the first word, so the first match of find is that word
        // itself.
        const size_t start = line.find(words.items.front()) + words.items.front().size();
        const size_t first = line.find_first_not_of(" \t", start);
        // Load opens the file in binary mode, so a line ending in CRLF still carries its carriage
        // return here; leaving it out keeps it from becoming part of a name.
        const size_t last = line.find_last_not_of(" \t\r");
        if (first != std::string::npos) words.restAfterFirst = line.substr(first, last - first + 1);
    }
    return words;
}

bool ReadNumber(const std::string& text, float& out) {
    std::istringstream in(text);
    in >> out;
    // eof demands that the whole word was used, so "12px" is refused although it starts with a
    // number.
    return in && in.eof() && std::isfinite(out);
}

// A number of the line that must lie in [min, max]; the problem (need, the range and what the
// line holds), or "" when it does.
std::string ReadBounded(const std::string& text, float min, float max, const std::string& need, float& out) {
    // Both limits are allowed values. "wait 4000" yields "wait needs a number of seconds, 0 to
    // 3600, got 4000".
    const std::string problem =
        need + ", " + ScriptParser::FormatLimit(min) + " to " + ScriptParser::FormatLimit(max) + ", got ";
    // Text that is no number is quoted, a number out of range is not. Both are cut to 40
    // characters to keep the message short.
    if (!ReadNumber(text, out)) return problem + "\"" + text.substr(0, 40) + "\"";
    if (out < min || out > max) return problem + text.substr(0, 40);
    return "";
}

// Fills command from the words of one line, or returns the problem.
std::string ParseWords(const Words& words, ScriptCommand& command) {
    // There must be at least one word, which Parse ensures by skipping blank lines. On a problem
    // the command may be partly filled; Parse then drops it.
    const std::string& verb = words.items[0];
    const size_t count = words.items.size();
    if (verb == "click") {
        if (words.restAfterFirst.empty()) return "click needs the name of a button";
        command.kind = Kind::Click;
        command.argument = words.restAfterFirst;
    } else if (verb == "press" || verb == "drag") {
        command.kind = verb == "press" ? Kind::Press : Kind::Drag;
        if (count != 3) return verb + " needs X and Y in screen pixels";
        // The range is symmetric, so points left of or below the screen are accepted. X is checked
        // first, and its problem hides one in Y.
        const float limit = ScriptParser::kMaxCoordinate;
        const std::string need = verb + " needs X and Y in screen pixels";
        if (std::string problem = ReadBounded(words.items[1], -limit, limit, need, command.x);
            !problem.empty())
            return problem;
        return ReadBounded(words.items[2], -limit, limit, need, command.y);
    } else if (verb == "release") {
        if (count != 1) return "release takes nothing after it";
        command.kind = Kind::Release;
    } else if (verb == "key") {
        if (count != 3 || (words.items[1] != "down" && words.items[1] != "up"))
            return "key needs down or up and a key name";
        command.kind = words.items[1] == "down" ? Kind::KeyDown : Kind::KeyUp;
        command.argument = words.items[2];
        // The name is resolved while parsing, so a misspelt key is reported with its line before
        // anything plays.
        command.key = engine::Input::KeyFromName(command.argument);
        if (command.key == engine::Key::Unknown) return "unknown key \"" + command.argument + "\"";
    } else if (verb == "wait") {
        command.kind = Kind::Wait;
        if (count != 2) return "wait needs a number of seconds";
        // Zero is accepted here, and the runner then spends no frame on it.
        return ReadBounded(words.items[1], 0.f, ScriptParser::kMaxWaitSeconds,
                           "wait needs a number of seconds", command.seconds);
    } else if (verb == "waitfor") {
        command.kind = Kind::WaitFor;
        // The default, overwritten below when the line ends in a timeout.
        command.seconds = 10.f;
        command.argument = words.restAfterFirst;
        // Four words is the least that can hold a name and a timeout. With three, as in "waitfor
        // timeout 5", the button is taken to be named "timeout 5".
        if (count >= 4 && words.items[count - 2] == "timeout") {
            const std::string need = "waitfor's timeout needs a number of seconds";
            if (std::string problem = ReadBounded(words.items[count - 1], 0.f, ScriptParser::kMaxWaitSeconds,
                                                  need, command.seconds);
                !problem.empty()) {
                return problem;
            }
            // ReadBounded lets its lower limit through, so zero needs a check of its own.
            if (command.seconds <= 0.f) return need + " above 0";
            // The last "timeout" is the keyword, so a name may contain that word as well. For
            // "Play Again timeout 5" cut is 11, the last character before the space is at 9, and
            // the first 10 characters, "Play Again", remain.
            const size_t cut = command.argument.rfind("timeout");
            command.argument =
                command.argument.substr(0, command.argument.find_last_not_of(" \t", cut - 1) + 1);
        }
        if (count < 2 || command.argument.empty()) return "waitfor needs the name of a button";
    } else if (verb == "ad") {
        command.kind = Kind::Ad;
        if (count != 2 || (words.items[1] != "rewarded" && words.items[1] != "interstitial" &&
                           words.items[1] != "banner-top")) {
            return "ad needs rewarded, interstitial or banner-top";
        }
        command.argument = words.items[1];
    } else if (verb == "window") {
        command.kind = Kind::Window;
        if (count != 2 || (words.items[1] != "unfocus" && words.items[1] != "focus"))
            return "window needs unfocus or focus";
        command.argument = words.items[1];
        // Settled here as a flag, so the runner need not compare the word again.
        command.focused = words.items[1] == "focus";
    } else if (verb == "screenshot") {
        // Takes the rest of the line, so a file name may contain spaces.
        if (words.restAfterFirst.empty()) return "screenshot needs a file name";
        command.kind = Kind::Screenshot;
        command.argument = words.restAfterFirst;
    } else if (verb == "quit") {
        if (count != 1) return "quit takes nothing after it";
        command.kind = Kind::Quit;
    } else {
        // The list in this message is written by hand and has to follow the branches above when a
        // command is added.
        return "unknown command \"" + verb +
               "\" (click, press, drag, release, key, wait, waitfor, ad, window, screenshot, quit)";
    }
    return "";
}

}  // namespace

std::string ScriptParser::FormatLimit(float value) {
    std::ostringstream text;
    // Default stream formatting gives six significant digits without trailing zeros: 3600 shows as
    // "3600", but a limit of 1000000 would show as "1e+06".
    text << value;
    return text.str();
}

bool ScriptParser::Parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error) {
    // Collected locally and moved to out only after the last line parsed, which leaves the
    // caller's list alone on an error.
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string line;
    // Skipped lines are counted too, so the number is the one an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        const Words words = Split(line);
        // Only a # that starts the first word makes a comment, indented or not. Later in a line it
        // belongs to the command: "click Play # now" looks for a button named "Play # now".
        if (words.items.empty() || words.items[0][0] == '#') continue;
        ScriptCommand command;
        command.line = number;
        if (const std::string problem = ParseWords(words, command); !problem.empty()) {
            error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
        commands.push_back(std::move(command));
    }
    out = std::move(commands);
    return true;
}

bool ScriptParser::Load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    // An empty file sets the fail bit on text, which does not matter because only str() is used:
    // it parses as a script with no commands.
    text << in.rdbuf();
    if (!Parse(text.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}
