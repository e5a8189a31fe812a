#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <limits>

std::optional<Options> Options::Parse(int argc, const char* const* argv, int& exitCode) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return Parse(args, exitCode);
}

std::optional<Options> Options::Parse(const std::vector<std::string>& args, int& exitCode) {
    Options o;
    CLI::App cli{"Candy Horde: a 2D arena survival game. Steer with the mouse, touch, keys or a gamepad; "
                 "your weapons fire on their own.",
                 "candy-horde"};
    cli.add_flag("--headless", o.headless, "Run without a window or sound device, as fast as possible");
    cli.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::Range(1, std::numeric_limits<int>::max()));
    cli.add_option("--screenshot", o.screenshot, "Write the last frame to this PNG file");
    cli.add_option("--seed", o.seed, "Random seed, for a repeatable run");
    cli.add_option("--save-dir", o.saveDir, "Folder for the save file and preferences");
    cli.add_option("--content", o.contentDir, "Content folder (default: content next to the program)");
    cli.add_option("--log", o.logFile, "Also write the log to this file");
    cli.add_option("--script", o.script, "Drive the game with the commands in this file")->check(CLI::ExistingFile);
    cli.add_flag("--autoplay", o.autoplay, "Let the built-in bot play");
    cli.add_flag("--validate-content", o.validateContent, "Check every content file, list the problems and exit");
    cli.add_option("--perf-log", o.perfLog, "Write frame times, phase by phase, to this file once a second (F3 shows them)");
    cli.add_option("--horde", o.horde, "Start a run at once with N enemies that never die, for checking frame times")
        ->check(CLI::Range(1, 100000));
    cli.add_flag("--no-vsync", o.noVsync, "Draw frames as fast as possible instead of at the display's rate");

    // CLI11 wants the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // Help prints and succeeds; any other problem is a usage error (2), as with most tools.
        exitCode = cli.exit(e) == 0 ? 0 : 2;
        return std::nullopt;
    }
    exitCode = 0;
    return o;
}
