/*
 * Turns the command line into an Options value with CLI11, which writes into the fields of a local
 * Options, so an option that is not given leaves its default standing. The argv overload strips
 * the program name and hands over to the list overload, where the options, their checks and the
 * rules between them are declared. The caller gets either the filled Options with exit code 0, or
 * nullopt with the exit code to leave with.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <limits>

#include "game/flow/GameVersion.h"

namespace {

// A seed is any whole number a 64-bit generator state can hold; "-1" must not wrap round to
// the largest one and a larger number must not be cut down to it.
std::string SeedProblem(const std::string& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // For an unsigned type from_chars accepts no sign and no leading space, and reports overflow
    // through error: 18446744073709551616 is one too many. It stops quietly at the first
    // non-digit, so "12x" is caught only by stop == end.
    if (!text.empty() && error == std::errc() && stop == end) return "";
    // A returned text is the validator's complaint, an empty one its approval. The quoted input is
    // cut to 40 characters to keep the message short.
    return "must be a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()) +
           ", got \"" + text.substr(0, 40) + "\"";
}

std::string NotEmpty(const std::string& text) {
    return text.empty() ? "must not be empty (leave the option out for the usual folder)" : "";
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv, int& exitCode) {
    // With argc 0 there is no program name to skip, and stepping past argv would put the start of
    // the range after its end.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return Parse(args, exitCode);
}

std::optional<Options> Options::Parse(const std::vector<std::string>& args, int& exitCode) {
    // The options below are bound to these fields by reference, so o must stay in place until
    // parse has run.
    Options o;
    CLI::App cli{
        "Candy Horde: a 2D arena survival game. Steer with the mouse, touch, keys or a gamepad; "
        "your weapons fire on their own.",
        "candy-horde"};
    cli.add_flag("--headless", o.headless, "Run without a window or sound device, as fast as possible");
    CLI::Option* frames = cli.add_option("--frames", o.frames, "Stop after N frames")
                              ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    cli.add_option("--screenshot", o.screenshot, "Write the last frame to this PNG file");
    // The validator sees the raw text before CLI11 converts it to a number, which is why it can
    // still tell "-1" from a large value.
    CLI::Option* seed = cli.add_option("--seed", o.seed, "Random seed, for a repeatable run")
                            ->check(CLI::Validator(SeedProblem, "SEED"));
    CLI::Option* saveDir = cli.add_option("--save-dir", o.saveDir, "Folder for the save file and preferences")
                               ->check(CLI::Validator(NotEmpty, "DIR"));
    cli.add_option("--content", o.contentDir,
                   "Content folder (default: content next to the program, else ../share/candy-horde)");
    cli.add_option("--log", o.logFile, "Also write the log to this file");
    CLI::Option* script =
        cli.add_option("--script", o.script, "Drive the game with the commands in this file")
            ->check(CLI::ExistingFile);
    CLI::Option* autoplay = cli.add_flag("--autoplay", o.autoplay, "Let the built-in bot play");
    // Giving --character without --autoplay is a usage error. The range bounds only the number
    // itself, not whether the menu has such a character.
    cli.add_option("--character", o.character,
                   "With --autoplay: the bot plays character N of the menu (1 for the first), buying it "
                   "if it is locked and the premium currency allows")
        ->check(CLI::Range(1, 1000))
        ->needs(autoplay);
    // The check runs only on a given value, so without the option ads stays empty, which is none
    // of the three words.
    CLI::Option* ads =
        cli.add_option(
               "--ads", o.ads,
               "Local house ads: on (served), off (never answered, nothing shows) or fail (every load fails)")
            ->check(CLI::IsMember({"on", "off", "fail"}));
    // The version, like the help, ends parsing through an exception, so it goes through the catch
    // below and yields exit code 0.
    cli.set_version_flag("--version", "candy-horde " + GameVersion::Text(), "Print the version and exit");
    // Only sets the flag: parsing still succeeds, and the check itself is left to the caller.
    cli.add_flag("--validate-content", o.validateContent,
                 "Check every content file, list the problems and exit");
    cli.add_option("--perf-log", o.perfLog,
                   "Write frame times, phase by phase, to this file once a second (F3 shows them)");
    CLI::Option* horde =
        cli.add_option("--horde", o.horde,
                       "Start a run at once with N enemies that never die, for checking frame times")
            ->check(CLI::Range(1, 100000));
    cli.add_flag("--no-vsync", o.noVsync, "Draw frames as fast as possible instead of at the display's rate");
    cli.add_flag("--fixed-step", o.fixedStep,
                 "In a window, advance the game by exactly 1/60 s a frame whatever the time taken, so that "
                 "runs repeat frame for frame (for comparing frame times)");
    cli.add_option("--fill", o.fill,
                   "Who fills the window's pixels: the GL driver, or the game itself (faster where the "
                   "driver draws in software); auto picks the game on a software driver")
        ->check(CLI::IsMember({"auto", "driver", "engine"}));
    // The pointer is kept so that --replay can exclude this option. An exclusion holds whichever
    // of the two options comes first on the command line.
    CLI::Option* record =
        cli.add_option("--record", o.record,
                       "Record the run (seed, content, saves, every frame's input) to this file")
            ->excludes(horde);
    // Shuts out options that would compete with what the recording supplies, such as the seed, the
    // saves and the input. --character needs no entry: it requires --autoplay, which is excluded
    // here.
    cli.add_option("--replay", o.replay,
                   "Play the run recorded in this file, print its final state and check that it matches")
        ->excludes(record)
        ->excludes(seed)
        ->excludes(saveDir)
        ->excludes(script)
        ->excludes(autoplay)
        ->excludes(frames)
        ->excludes(ads)
        ->excludes(horde);

    // CLI11 wants the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        // Arguments that match no option also throw, since CLI11 refuses leftovers by default.
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // Help prints and succeeds; any other problem is a usage error (2), as with most tools.
        exitCode = cli.exit(e) == 0 ? 0 : 2;
        // Some fields of o may already be filled by now, so it is not handed out.
        return std::nullopt;
    }
    exitCode = 0;
    return o;
}
