/*
 * Fixes the script language: which text turns into which commands, and what is said about text
 * that does not. ScriptParser::Parse fills a list of commands, or returns false with an error and
 * an empty list. Line numbers count the lines of the text, blanks and comments included, so a
 * message points at the line an editor shows. ScriptParser::Load takes a path instead and names it
 * when the file cannot be read.
 */
#include "app/ScriptParser.h"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParserTest, ReadsEveryCommandWithItsLineSkippingBlanksAndComments) {
    const std::string script =
        "# start a run\n"
        "\n"
        "click Play Button\n"
        "   press 100 200.5\n"
        "drag 300 -20\n"
        "release\r\n"
        "key down Escape\n"
        "key up w\n"
        "wait 1.5\n"
        "window unfocus\n"
        "screenshot /tmp/shot one.png\n"
        "    # indented comment\n"
        "quit\n";
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(ScriptParser::Parse(script, commands, error)) << error;
    // A fatal check, because the loop below runs to commands.size() and would read past the table
    // if there were more.
    ASSERT_EQ(commands.size(), 10u);

    // The argument stays empty where the values go into fields of their own, such as x, y and
    // seconds. Key lines fill both: the name as written and the key it stands for.
    const struct {
        Kind kind;
        int line;
        const char* argument;
    } expected[] = {{Kind::Click, 3, "Play Button"},
                    {Kind::Press, 4, ""},
                    {Kind::Drag, 5, ""},
                    {Kind::Release, 6, ""},
                    {Kind::KeyDown, 7, "Escape"},
                    {Kind::KeyUp, 8, "w"},
                    {Kind::Wait, 9, ""},
                    {Kind::Window, 10, "unfocus"},
                    {Kind::Screenshot, 11, "/tmp/shot one.png"},
                    {Kind::Quit, 13, ""}};
    for (size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].kind, expected[i].kind) << i;
        EXPECT_EQ(commands[i].line, expected[i].line) << i;
        EXPECT_EQ(commands[i].argument, expected[i].argument) << i;
    }
    EXPECT_FLOAT_EQ(commands[1].x, 100.f);
    EXPECT_FLOAT_EQ(commands[1].y, 200.5f);
    EXPECT_FLOAT_EQ(commands[2].y, -20.f);
    EXPECT_EQ(commands[4].key, engine::Key::Escape);
    // A lower-case w is accepted as a key name, while command words are case sensitive: "Click" is
    // refused in the next test.
    EXPECT_EQ(commands[5].key, engine::Key::W);
    EXPECT_FLOAT_EQ(commands[6].seconds, 1.5f);
    EXPECT_FALSE(commands[7].focused);
}

TEST(ScriptParserTest, BadLinesAreRejectedWithTheirLineNumber) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 1\n# fine\n\njump 3\n", "line 4: unknown command \"jump\""},
        {"Click DemoButton\n", "line 1: unknown command \"Click\""},
        {"quit\nclick\n", "line 2: click needs the name of a button"},
        {"press 10\n", "line 1: press needs X and Y in screen pixels"},
        {"press 10 ten\n", "line 1: press needs X and Y in screen pixels"},
        {"drag 1 2 3\n", "line 1: drag needs X and Y in screen pixels"},
        {"release now\n", "line 1: release takes nothing after it"},
        {"key press W\n", "line 1: key needs down or up and a key name"},
        {"key down Hyper\n", "line 1: unknown key \"Hyper\""},
        {"wait\n", "line 1: wait needs a number of seconds"},
        {"wait -1\n", "line 1: wait needs a number of seconds"},
        {"wait 2s\n", "line 1: wait needs a number of seconds"},
        // Numbers beyond what a run can do: waits that never end, points far off any screen.
        {"wait 1e20\n", "line 1: wait needs a number of seconds, 0 to 3600, got 1e20"},
        {"quit\nwait 3600.5\n", "line 2: wait needs a number of seconds, 0 to 3600, got 3600.5"},
        {"waitfor Play timeout 1e20\n",
         "line 1: waitfor's timeout needs a number of seconds, 0 to 3600, got 1e20"},
        {"press 1e30 5\n", "line 1: press needs X and Y in screen pixels, -16384 to 16384, got 1e30"},
        {"drag 5 -20000\n", "line 1: drag needs X and Y in screen pixels, -16384 to 16384, got -20000"},
        {"window blur\n", "line 1: window needs unfocus or focus"},
        {"window\n", "line 1: window needs unfocus or focus"},
        {"screenshot\n", "line 1: screenshot needs a file name"},
        {"quit now\n", "line 1: quit takes nothing after it"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(ScriptParser::Parse(c.script, commands, error)) << c.script;
        // rfind with position 0 can match only at the very start, so this means "begins with".
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "script: " << c.script << "error: " << error;
        // Good lines before the bad one are dropped as well, as with quit before the bare click,
        // so half a script is never handed on.
        EXPECT_TRUE(commands.empty());
    }
}

TEST(ScriptParserTest, MissingFileIsNamed) {
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_FALSE(ScriptParser::Load("/nonexistent/run.script", commands, error));
    // No line number here, since no line was read.
    EXPECT_EQ(error, "/nonexistent/run.script: cannot be read");
}

}  // namespace
