#include "app/ScriptParser.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

// The words of a line; a click's name may contain spaces, so the rest of the line is kept.
struct Words {
    std::vector<std::string> items;
    std::string restAfterFirst;
};

Words Split(const std::string& line) {
    Words words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.items.push_back(word);
    if (!words.items.empty()) {
        const size_t start = line.find(words.items.front()) + words.items.front().size();
        const size_t first = line.find_first_not_of(" \t", start);
        const size_t last = line.find_last_not_of(" \t\r");
        if (first != std::string::npos) words.restAfterFirst = line.substr(first, last - first + 1);
    }
    return words;
}

bool ReadNumber(const std::string& text, float& out) {
    std::istringstream in(text);
    in >> out;
    return in && in.eof() && std::isfinite(out);
}

// Fills command from the words of one line, or returns the problem.
std::string ParseWords(const Words& words, ScriptCommand& command) {
    const std::string& verb = words.items[0];
    const size_t count = words.items.size();
    if (verb == "click") {
        if (words.restAfterFirst.empty()) return "click needs the name of a button";
        command.kind = Kind::Click;
        command.argument = words.restAfterFirst;
    } else if (verb == "press" || verb == "drag") {
        command.kind = verb == "press" ? Kind::Press : Kind::Drag;
        if (count != 3 || !ReadNumber(words.items[1], command.x) || !ReadNumber(words.items[2], command.y)) {
            return verb + " needs X and Y in screen pixels";
        }
    } else if (verb == "release") {
        if (count != 1) return "release takes nothing after it";
        command.kind = Kind::Release;
    } else if (verb == "key") {
        if (count != 3 || (words.items[1] != "down" && words.items[1] != "up")) return "key needs down or up and a key name";
        command.kind = words.items[1] == "down" ? Kind::KeyDown : Kind::KeyUp;
        command.argument = words.items[2];
        command.key = engine::Input::KeyFromName(command.argument);
        if (command.key == engine::Key::Unknown) return "unknown key \"" + command.argument + "\"";
    } else if (verb == "wait") {
        command.kind = Kind::Wait;
        if (count != 2 || !ReadNumber(words.items[1], command.seconds) || command.seconds < 0.f) {
            return "wait needs a number of seconds, 0 or more";
        }
    } else if (verb == "waitfor") {
        command.kind = Kind::WaitFor;
        command.seconds = 10.f;
        command.argument = words.restAfterFirst;
        if (count >= 4 && words.items[count - 2] == "timeout") {
            if (!ReadNumber(words.items[count - 1], command.seconds) || command.seconds <= 0.f) {
                return "waitfor's timeout needs a number of seconds above 0";
            }
            const size_t cut = command.argument.rfind("timeout");
            command.argument = command.argument.substr(0, command.argument.find_last_not_of(" \t", cut - 1) + 1);
        }
        if (count < 2 || command.argument.empty()) return "waitfor needs the name of a button";
    } else if (verb == "ad") {
        command.kind = Kind::Ad;
        if (count != 2 || (words.items[1] != "rewarded" && words.items[1] != "interstitial" &&
                           words.items[1] != "banner-top")) {
            return "ad needs rewarded, interstitial or banner-top";
        }
        command.argument = words.items[1];
    } else if (verb == "screenshot") {
        if (words.restAfterFirst.empty()) return "screenshot needs a file name";
        command.kind = Kind::Screenshot;
        command.argument = words.restAfterFirst;
    } else if (verb == "quit") {
        if (count != 1) return "quit takes nothing after it";
        command.kind = Kind::Quit;
    } else {
        return "unknown command \"" + verb + "\" (click, press, drag, release, key, wait, waitfor, ad, screenshot, quit)";
    }
    return "";
}

}  // namespace

bool ScriptParser::Parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error) {
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const Words words = Split(line);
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
    text << in.rdbuf();
    if (!Parse(text.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}
