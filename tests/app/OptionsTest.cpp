/*
 * Pins down how a command line becomes settings or an exit code. Options::Parse returns the
 * settings if the game should run and an empty result if it should not, with the reason in the
 * code: 2 for a bad command line, 0 when --version has done its work. Where the code is checked it
 * starts at -1, a value none of these outcomes gives, so a path that forgets to set it is noticed.
 * Printed text is read by capturing the standard streams.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(OptionsTest, ReadsEveryOption) {
    int code = -1;
    const auto o = Options::Parse(
        {"--headless", "--frames", "120", "--screenshot", "a.png", "--seed", "42", "--save-dir", "/tmp/s",
         "--content", "/tmp/c", "--log", "run.log", "--autoplay", "--character", "3", "--validate-content"},
        code);
    ASSERT_TRUE(o);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->screenshot, "a.png");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->saveDir, "/tmp/s");
    EXPECT_EQ(o->contentDir, "/tmp/c");
    EXPECT_EQ(o->logFile, "run.log");
    EXPECT_TRUE(o->autoplay);
    EXPECT_EQ(o->character, 3);
    EXPECT_TRUE(o->validateContent);

    // With no arguments these settings must read as not set. The code is not checked again, since
    // it already holds 0 from the first call and would prove nothing.
    const auto plain = Options::Parse({}, code);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->headless);
    EXPECT_FALSE(plain->frames);
    EXPECT_FALSE(plain->seed);
    EXPECT_FALSE(plain->character);
}

TEST(OptionsTest, BadCommandLinesExitWithUsageError) {
    // Each row fails for its own reason: a count below the range, a value that is no number, an
    // unknown option, a missing value and a script file that does not exist.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "0"}, {"--frames", "many"}, {"--bogus"}, {"--seed"}, {"--script", "/no/such/file"}};
    for (const auto& args : cases) {
        int code = -1;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Options::Parse(args, code)) << args[0];
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2) << args[0];
    }
}

// Values that would run the game other than asked: each is refused with the option and the
// valid range named.
TEST(OptionsTest, OutOfRangeValuesAreRefusedWithTheirRange) {
    // The text in said may stand anywhere in the output, so a row can quote just the part it cares
    // about. The seed rows guard against wrapping: -1 must not turn into the largest value, nor
    // 18446744073709551616, one past the top, into 0.
    const struct {
        std::vector<std::string> args;
        const char* said;
    } cases[] = {
        {{"--seed", "-1"}, "--seed: must be a whole number from 0 to 18446744073709551615, got \"-1\""},
        {{"--seed", "18446744073709551616"}, "from 0 to 18446744073709551615, got \"18446744073709551616\""},
        {{"--seed", "99999999999999999999999"}, "from 0 to 18446744073709551615"},
        {{"--seed", "12abc"}, "from 0 to 18446744073709551615, got \"12abc\""},
        {{"--save-dir", ""}, "--save-dir: must not be empty"},
        {{"--autoplay", "--character", "0"}, "--character: Value 0 not in range 1 to 1000"},
        // Only the bot chooses a character from the command line.
        {{"--character", "2"}, "--character requires --autoplay"},
    };
    for (const auto& c : cases) {
        int code = -1;
        testing::internal::CaptureStderr();
        // The second argument labels the row in failures, so each row needs at least two.
        EXPECT_FALSE(Options::Parse(c.args, code)) << c.args[1];
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2) << c.args[1];
        EXPECT_NE(printed.find(c.said), std::string::npos) << printed;
    }
    int code = -1;
    // The top of the range itself is accepted, which together with the refused value one higher
    // fixes the limit from both sides.
    const auto largest = Options::Parse({"--seed", "18446744073709551615"}, code);
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->seed, std::numeric_limits<uint64_t>::max());
}

}  // namespace

namespace {

// The version printed is the one the project declares (passed to this file by the build).
TEST(OptionsTest, VersionPrintsTheProjectVersionAndExits) {
    int code = -1;
    testing::internal::CaptureStdout();
    // An empty result with code 0 means stop here, without an error.
    EXPECT_FALSE(Options::Parse({"--version"}, code));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("candy-horde ") + CANDY_EXPECTED_VERSION + "\n");
    EXPECT_EQ(code, 0);
}

}  // namespace
