// Recorded runs, played by the game program itself (one process a run, as a player starts
// it): a bot's run replays to the fingerprint it was recorded with, a seed gives the same run
// twice, and a replay is refused when the content changed, when its file is damaged or
// foreign, and reported when it ends elsewhere than recorded.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

struct Result {
    int code = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The "Fingerprint <digest>: <values>" line a recording or a replay prints.
std::string FingerprintLine(const std::string& out) {
    std::smatch match;
    return std::regex_search(out, match, std::regex("Fingerprint [0-9a-f]{16}: [^\n]*")) ? match.str() : "";
}

class Replay : public ::testing::Test {
protected:
    // Consent, loading, menu, weapon choice and the first waves (a run that ends sooner ends the
    // recording with it).
    static constexpr const char* kFrames = "9000";

    Result Run(const std::string& arguments) {
        const fs::path out = folder_.path() / "out.txt";
        const fs::path err = folder_.path() / "err.txt";
        const std::string command = std::string(CANDY_HORDE_PROGRAM) + " --headless " + arguments + " >" +
                                    out.string() + " 2>" + err.string();
        const int status = std::system(command.c_str());
        Result result;
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.out = ReadAll(out);
        result.err = ReadAll(err);
        return result;
    }
    // The bot's run from a first start, recorded to name.
    Result Record(const std::string& name, int seed, const std::string& savesName = "") {
        const fs::path saves = folder_.path() / ("saves-" + (savesName.empty() ? name : savesName));
        return Run("--autoplay --seed " + std::to_string(seed) + " --frames " + kFrames + " --save-dir " +
                   saves.string() + " --record " + Path(name));
    }
    std::string Path(const std::string& name) const { return (folder_.path() / name).string(); }

    TempFolder folder_;
};

TEST_F(Replay, ARecordedBotRunReplaysToTheSameFingerprint) {
    const Result recorded = Record("bot.replay", 11);
    ASSERT_EQ(recorded.code, 0) << recorded.err;
    const std::string fingerprint = FingerprintLine(recorded.out);
    ASSERT_FALSE(fingerprint.empty()) << recorded.out;
    EXPECT_TRUE(std::regex_search(fingerprint, std::regex(": wave [1-9]")))
        << "the bot got into a wave: " << fingerprint;

    const Result replayed = Run("--replay " + Path("bot.replay"));
    EXPECT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_EQ(FingerprintLine(replayed.out), fingerprint);
    EXPECT_NE(replayed.out.find("The replay ended as recorded."), std::string::npos) << replayed.out;
}

// The second run of a save folder starts with the consent given and the gems of the first:
// its replay starts from those saves too, wherever it is played.
TEST_F(Replay, ARunFromAnEarlierSaveReplaysFromThatSave) {
    ASSERT_EQ(Record("first.replay", 3, "shared").code, 0);
    const Result second = Record("second.replay", 3, "shared");
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_NE(ReadAll(Path("second.replay")).find("\nsave prefs.json "), std::string::npos);

    const Result replayed = Run("--replay " + Path("second.replay"));
    EXPECT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_EQ(FingerprintLine(replayed.out), FingerprintLine(second.out));
}

TEST_F(Replay, TheSameSeedGivesTheSameRunAndAnotherSeedAnother) {
    const Result first = Record("first.replay", 23);
    const Result second = Record("second.replay", 23);
    const Result other = Record("other.replay", 24);
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(second.code, 0) << second.err;
    ASSERT_EQ(other.code, 0) << other.err;
    EXPECT_EQ(FingerprintLine(first.out), FingerprintLine(second.out));
    EXPECT_NE(FingerprintLine(first.out), FingerprintLine(other.out));
    EXPECT_EQ(ReadAll(Path("first.replay")), ReadAll(Path("second.replay")))
        << "the same input, frame by frame";
}

TEST_F(Replay, AReplayAgainstChangedContentIsRefused) {
    ASSERT_EQ(Record("run.replay", 5).code, 0);
    const fs::path content = folder_.path() / "content";
    fs::copy(CANDY_HORDE_CONTENT_DIR, content, fs::copy_options::recursive);
    // Content that still loads, one byte longer.
    std::ofstream(content / "Data" / "Waves.json", std::ios::app) << "\n";

    const Result replayed = Run("--content " + content.string() + " --replay " + Path("run.replay"));
    EXPECT_EQ(replayed.code, 2);
    EXPECT_NE(replayed.err.find("run.replay was recorded with other content"), std::string::npos)
        << replayed.err;
    EXPECT_EQ(replayed.out.find("Fingerprint"), std::string::npos) << "nothing was played";
}

TEST_F(Replay, ADamagedOrForeignFileIsRefusedNamingTheFile) {
    ASSERT_EQ(Record("run.replay", 5).code, 0);
    const std::string whole = ReadAll(Path("run.replay"));
    struct Case {
        const char* what;
        std::string text;
        const char* problem;
    };
    const Case kCases[] = {
        {"cut in half", whole.substr(0, whole.size() / 2), "cut short"},
        {"a frame overwritten",
         std::regex_replace(whole, std::regex("\n0\\.016666668 p="), "\n0.016666668 p=x",
                            std::regex_constants::format_first_only),
         "frame"},
        {"a script given instead", "wait 0.1\nclick AcceptPolicyButton\n", "not a Candy Horde replay"},
    };
    for (const Case& c : kCases) {
        std::ofstream(Path("damaged.replay"), std::ios::binary) << c.text;
        const Result replayed = Run("--replay " + Path("damaged.replay"));
        EXPECT_EQ(replayed.code, 2) << c.what << ": " << replayed.err;
        EXPECT_NE(replayed.err.find("cannot replay " + Path("damaged.replay")), std::string::npos)
            << c.what << ": " << replayed.err;
        EXPECT_NE(replayed.err.find(c.problem), std::string::npos) << c.what << ": " << replayed.err;
    }
}

TEST_F(Replay, AReplayThatEndsElsewhereIsReportedWithBothStates) {
    ASSERT_EQ(Record("run.replay", 5).code, 0);
    // The same input under another seed: the enemies come elsewhere, the run ends elsewhere.
    const std::string text =
        std::regex_replace(ReadAll(Path("run.replay")), std::regex("\nseed 5\n"), "\nseed 6\n");
    ASSERT_NE(text, ReadAll(Path("run.replay")));
    std::ofstream(Path("changed.replay"), std::ios::binary) << text;

    const Result replayed = Run("--replay " + Path("changed.replay"));
    EXPECT_EQ(replayed.code, 4) << replayed.err;
    EXPECT_NE(replayed.err.find("did not end as it was recorded"), std::string::npos) << replayed.err;
    EXPECT_NE(replayed.err.find("  recorded "), std::string::npos) << replayed.err;
    EXPECT_NE(replayed.err.find("  replayed "), std::string::npos) << replayed.err;
}

}  // namespace
