// A replay file reads back as it was written, and anything else (a foreign file, another
// format, a cut or damaged one) is refused with the file, the line and the problem named.
#include "engine/testing/ReplayFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::testing::ReplayFile;
using engine::testing::TempFolder;

// Builds one complete replay, writes it, and checks that it reads back equal and that altered
// copies are refused. Written passes the sample through a real file and returns its bytes, Replace
// alters one piece of them, and the damage table pairs each altered text with a fragment of the
// message expected. Every text goes back through a file, because Read takes a path and must name
// it in its error.
ReplayFile Sample() {
    ReplayFile file;
    // The largest value of 64 bits, 2^64 - 1; the damage table adds one to it to get a seed that
    // no longer fits.
    file.seed = 18446744073709551615ull;
    file.contentFingerprint = "0123456789abcdef";
    file.settings = {{"ads", "on"}, {"mode", "two words"}};
    // Save files hold any bytes: line breaks, spaces, zeros, high bytes.
    file.saveFiles = {{"GameData.txt", std::string("{\n \"a\": 1 }\n\0\xff", 14)}, {"prefs.json", ""}};
    // Frames two and three are equal, so the third is kept as a repeat: four frames, but three
    // stored entries.
    file.AddFrame("0.016666668 w=1280,720");
    file.AddFrame("0.016666668");
    file.AddFrame("0.016666668");
    file.AddFrame("0.016666668 p=640,216 pb=3");
    file.fingerprint = "00ff00ff00ff00ff";
    file.outcome = "wave 2, health 3/15";
    return file;
}

TEST(ReplayFile, ReadsBackWhatWasWritten) {
    TempFolder folder;
    const ReplayFile written = Sample();
    std::string error;
    ASSERT_TRUE(written.Write(folder.path() / "run.replay", error)) << error;
    ReplayFile read;
    ASSERT_TRUE(ReplayFile::Read(folder.path() / "run.replay", read, error)) << error;
    EXPECT_EQ(read, written);
    EXPECT_EQ(read.frameCount(), 4);
    EXPECT_EQ(read.frames.size(), 3u) << "equal frames count as repeats of the one before";
    EXPECT_EQ(read.Setting("mode"), "two words");
}

struct Damage {
    // The fragment needs to occur anywhere in the message, while the text is the whole content of
    // the file.
    const char* what;
    std::string text;
    const char* problem;
};

// The sample as written, with one thing changed.
std::string Written() {
    TempFolder folder;
    std::string error;
    Sample().Write(folder.path() / "f", error);
    // Opened as binary so that no line ending is translated and the replacements work on the bytes
    // as they were written.
    std::ifstream in(folder.path() / "f", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Changes the first match only. When nothing matches, the text comes back whole; it would then
// read without error and fail the row, so a change of the format can't quietly empty a case.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ReplayFile, RefusesAnythingButAWholeReplayNamingTheProblem) {
    const std::string good = Written();
    const Damage kDamages[] = {
        {"an empty file", "", "ends early"},
        {"a picture", "\x89PNG\r\n\x1a\n....", "not a Candy Horde replay"},
        {"a script", "wait 0.1\nclick AcceptPolicyButton\n", "line 1: this is not a Candy Horde replay"},
        {"another format", Replace(good, "replay 1", "replay 7"), "another format"},
        {"a seed that is no number", Replace(good, "seed 18446744073709551615", "seed -1"),
         "line 2: the seed"},
        {"a seed past 64 bits", Replace(good, "seed 18446744073709551615", "seed 18446744073709551616"),
         "line 2: the seed"},
        {"no content line", Replace(good, "content 0123456789abcdef\n", ""),
         "line 3: expected the \"content\""},
        {"damaged save bytes", Replace(good, "save prefs.json ", "save prefs.json 0g"), "damaged"},
        {"a save file in another folder", Replace(good, "save prefs.json", "save ../prefs.json"),
         "plain file name"},
        {"more frames than the file has", Replace(good, "frames 4", "frames 5"), "frame 5"},
        {"a frame count past any run", Replace(good, "frames 4", "frames 99999999999999"), "frame count"},
        {"no frames", Replace(good, "frames 4", "frames 0"), "frame count"},
        {"a damaged frame", Replace(good, "pb=3", "pb=x"), "line 12: frame 4: the part \"pb=x\""},
        {"a repeat past the frames", Replace(good, "r 1", "r 3"), "repeat"},
        {"cut in the middle of a line", good.substr(0, good.size() - 2), "cut short"},
        {"cut before its end", Replace(good, "end\n", ""), "ends early"},
        {"something after the end", good + "more\n", "after the \"end\""},
    };
    TempFolder folder;
    for (const Damage& damage : kDamages) {
        folder.Write("damaged.replay", damage.text);
        // A fresh replay and message for each row, so that nothing left from the row before can
        // satisfy the checks.
        ReplayFile read;
        std::string error;
        EXPECT_FALSE(ReplayFile::Read(folder.path() / "damaged.replay", read, error)) << damage.what;
        EXPECT_NE(error.find((folder.path() / "damaged.replay").string()), std::string::npos)
            << damage.what << ": " << error;
        EXPECT_NE(error.find(damage.problem), std::string::npos) << damage.what << ": " << error;
    }
}

TEST(ReplayFile, RefusesWhatIsNoFile) {
    TempFolder folder;
    ReplayFile read;
    std::string error;
    EXPECT_FALSE(ReplayFile::Read(folder.path() / "missing.replay", read, error));
    EXPECT_NE(error.find("missing.replay: there is no such file"), std::string::npos) << error;
    // A folder exists but can't be read as a replay, so it needs an answer of its own, apart from
    // the missing file above.
    EXPECT_FALSE(ReplayFile::Read(folder.path(), read, error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

}  // namespace
