// The run history beside the save: runs appended one by one and read back, the best run of
// each character, and a history file that cannot be read kept aside rather than lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/SceneHarness.h"
#include "game/persistence/SaveFileAccess.h"
#include "game/runs/BestRunsView.h"
#include "game/runs/RunHistory.h"
#include "game/stats/CharacterDataSO.h"
#include "tests/game/persistence/SaveFolder.h"

namespace {

namespace fs = std::filesystem;

// Kills and level follow from the waves, so 20 waves give 200 enemies and level 21. The wave count
// is fixed at 20, which is where "of 20 waves" in the menu lines comes from.
RunRecord MakeRun(const std::string& character, int waves, float seconds) {
    RunRecord run;
    run.character = character;
    run.startingWeapon = "Candy Cane";
    run.wavesSurvived = waves;
    run.waveCount = 20;
    run.secondsSurvived = seconds;
    run.enemiesDefeated = waves * 10;
    run.levelReached = waves + 1;
    run.finishedAt = "2026-05-04 18:30";
    return run;
}

// A history of one run of 3 waves with the waves written otherwise, as a hand edit might.
std::string WithWavesWrittenAs(const std::string& waves) {
    // Starting from the class's own text leaves the count as the one thing wrong with the file.
    std::string text = RunHistory::ToText({MakeRun("Gummy Knight", 3, 10.f)});
    const std::string number = "\"wavesSurvived\": 3";
    const size_t at = text.find(number);
    // A fatal assertion cannot be used in a function that returns a value, so this one records the
    // failure and goes on. With nothing found, replace then throws out_of_range.
    EXPECT_NE(at, std::string::npos);
    return text.replace(at, number.size(), "\"wavesSurvived\": " + waves);
}

// A way to the disk whose renames fail, as on a folder that takes no new names.
class NoRenameFiles : public SaveFileAccess {
public:
    // Renaming is the one operation replaced; reading and writing still reach the disk. The error
    // text set here is expected again in the log.
    bool Rename(const fs::path&, const fs::path&, std::string& error) override {
        error = "Permission denied";
        return false;
    }
};

struct HistoryFolder : ::testing::Test {
    engine::testing::SceneHarness h;
    // Declared after the harness because it is built from the harness's save folder, and members
    // are initialised in order of declaration.
    SaveFolder folder{h.saveFolder()};
    fs::path file = RunHistory::DefaultPath();

    // Binary mode keeps line ends as given, which the byte for byte comparison relies on. The
    // temporary stream closes at the end of the statement, so the text is on disk before anything
    // reads it.
    void WriteHistory(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
    std::vector<RunRecord> Reread() const {
        // A new object has no runs in memory, so what it returns must have come from the file.
        RunHistory history(file);
        history.Load();
        return history.runs();
    }
};

TEST_F(HistoryFolder, LivesBesideTheSaveInItsOwnFile) {
    EXPECT_EQ(file.parent_path(), folder.path());
    EXPECT_NE(file.filename(), folder.saveFile().filename());
}

TEST_F(HistoryFolder, AppendsEachRunAfterTheOnesBefore) {
    // Each Append here uses a fresh object without calling Load first. It must therefore read the
    // earlier runs itself, or the second call would wipe out the first run.
    ASSERT_TRUE(RunHistory(file).Append(MakeRun("Gummy Knight", 3, 95.5f)));
    RunRecord won = MakeRun("Choco Brute", 20, 1200.f);
    won.stageComplete = true;
    ASSERT_TRUE(RunHistory(file).Append(won));

    const std::vector<RunRecord> runs = Reread();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].character, "Gummy Knight");
    EXPECT_EQ(runs[0].wavesSurvived, 3);
    EXPECT_FLOAT_EQ(runs[0].secondsSurvived, 95.5f);
    EXPECT_FALSE(runs[0].stageComplete);
    EXPECT_EQ(runs[1].character, "Choco Brute");
    EXPECT_TRUE(runs[1].stageComplete);
    EXPECT_EQ(runs[1].levelReached, 21);
    EXPECT_EQ(runs[1].startingWeapon, "Candy Cane");
    EXPECT_EQ(runs[1].finishedAt, "2026-05-04 18:30");
    EXPECT_FALSE(fs::exists(folder.saveFile())) << "the save file is not the history's";
    // The prefix also matches temporary and set-aside files, so a count of 1 leaves room for the
    // history alone.
    EXPECT_EQ(folder.CountFilesStartingWith("RunHistory"), 1) << "no temporary file is left";
}

TEST_F(HistoryFolder, TheBestRunHasTheMostWavesThenTheLongestTime) {
    // The knight's best run is neither his first nor his last. The run of 900 seconds loses with 5
    // waves against 6, and between the two runs of 6 waves 250 seconds beat 200.
    for (const RunRecord& run : {MakeRun("Gummy Knight", 4, 300.f), MakeRun("Gummy Knight", 6, 200.f),
                                 MakeRun("Lollipop Witch", 2, 90.f), MakeRun("Gummy Knight", 6, 250.f),
                                 MakeRun("Gummy Knight", 5, 900.f)})
        RunHistory(file).Append(run);
    RunHistory history(file);
    history.Load();
    const std::optional<RunRecord> knight = history.BestOf("Gummy Knight");
    ASSERT_TRUE(knight);
    EXPECT_EQ(knight->wavesSurvived, 6);
    EXPECT_FLOAT_EQ(knight->secondsSurvived, 250.f);
    EXPECT_FALSE(history.BestOf("Sugar Rush")) << "a character without a run has no best";

    // The menu's lines: the characters with a run, in the order of the Characters screen.
    std::vector<CharacterDataSO> characters;
    for (const char* name : {"Gummy Knight", "Lollipop Witch", "Sugar Rush"}) {
        CharacterDataSO::Authored authored;
        authored.Name = name;
        characters.emplace_back(authored);
    }
    // The addresses are taken after the vector is complete, because emplace_back may move its
    // elements while it grows.
    const auto lines = BestRunsView::Lines(history, {&characters[0], &characters[1], &characters[2]});
    // Three characters go in and two lines come out: the one without a run is left out instead of
    // shown as empty.
    ASSERT_EQ(lines.size(), 2u);
    // 250 seconds are 4 minutes and 10 seconds, and 90 seconds are 1:30.
    EXPECT_EQ(lines[0], std::make_pair(std::string("Gummy Knight"), std::string("6 of 20 waves, 4:10")));
    EXPECT_EQ(lines[1], std::make_pair(std::string("Lollipop Witch"), std::string("2 of 20 waves, 1:30")));
    // On the card each result stands on the line under its name.
    const auto [names, results] = BestRunsView::Entries(lines);
    EXPECT_EQ(names, "Gummy Knight\n\nLollipop Witch");
    EXPECT_EQ(results, "\n6 of 20 waves, 4:10\n\n2 of 20 waves, 1:30");
}

TEST_F(HistoryFolder, AFileThatIsNoHistoryIsMovedAsideAndANewOneStarted) {
    // The cases go from text that does not parse to valid JSON of the wrong shape. The last two
    // show that reading is strict: the string "3" is not converted to a number, and 3.5 is not cut
    // down to 3.
    const std::vector<std::pair<const char*, std::string>> broken = {
        {"not JSON", "{\"runs\": [ {\"character\": "},
        {"no list of runs", "{\"version\": 1}"},
        {"a run without its waves",
         "{\"runs\": [{\"character\": \"Gummy Knight\", \"startingWeapon\": \"Candy Cane\"}]}"},
        {"a count written as a string", WithWavesWrittenAs("\"3\"")},
        {"a count that is not whole", WithWavesWrittenAs("3.5")},
    };
    for (const auto& [what, text] : broken) {
        // Files set aside by the previous case share this prefix, so they go too. Otherwise the
        // count of one set-aside file would fail from the second case on.
        for (const fs::path& old : folder.FilesStartingWith("RunHistory")) fs::remove(old);
        WriteHistory(text);
        // The log counts below are meant for this case alone.
        h.logs().Clear();
        // The broken file does not cost the player the new run: it is moved away first, and the
        // append then succeeds into a new file.
        ASSERT_TRUE(RunHistory(file).Append(MakeRun("Gummy Knight", 2, 60.f))) << what;

        const auto aside = folder.FilesStartingWith("RunHistory.unreadable-");
        ASSERT_EQ(aside.size(), 1u) << what;
        EXPECT_EQ(SaveFolder::Read(*aside.begin()), text) << what << ": kept byte for byte";
        // The marker goes in the middle of the name, so the set-aside file still ends in .json.
        EXPECT_EQ(aside.begin()->extension(), ".json");
        // Nothing is salvaged from the broken text. The cases with a changed wave count also hold
        // a run, and it must not turn up here.
        EXPECT_EQ(Reread().size(), 1u) << what << ": the new history holds the new run";
        EXPECT_EQ(h.logs().CountContaining("Run history " + file.string() + " cannot be read"), 1) << what;
        EXPECT_EQ(h.logs().CountContaining(aside.begin()->string()), 1)
            << what << ": the log says where it went";
    }
}

TEST_F(HistoryFolder, TheMenuIsToldOfABrokenHistoryAndOfNothingElse) {
    RunHistory history(file);
    history.Load();
    EXPECT_EQ(history.problem(), "") << "no file is no problem";
    RunHistory(file).Append(MakeRun("Gummy Knight", 2, 60.f));
    history.Load();
    EXPECT_EQ(history.problem(), "");

    WriteHistory("not a history");
    // Load alone moves the broken file aside, without waiting for an Append. It leaves no file at
    // the old path, as the check on the path shows.
    history.Load();
    EXPECT_TRUE(history.runs().empty());
    EXPECT_EQ(folder.CountFilesStartingWith("RunHistory.unreadable-"), 1);
    EXPECT_NE(history.problem().find("set aside"), std::string::npos) << history.problem();
    EXPECT_FALSE(fs::exists(file));
    // The same object is loaded again: each Load sets the problem anew, and a missing file clears
    // it.
    history.Load();
    EXPECT_EQ(history.problem(), "") << "told once: the next start has a fresh history";
}

TEST_F(HistoryFolder, ABrokenFileThatCannotBeMovedIsLeftAsItIs) {
    WriteHistory("not a history");
    NoRenameFiles files;
    h.logs().Clear();
    // With the rename refused, Append gives up and returns false. Writing the new run would
    // destroy the one copy of the old text, so the new run is lost instead.
    EXPECT_FALSE(RunHistory(file, &files).Append(MakeRun("Gummy Knight", 2, 60.f)));
    EXPECT_EQ(SaveFolder::Read(file), "not a history") << "never written over";
    // The text in brackets is the error that Rename filled in, passed on to the log.
    EXPECT_EQ(h.logs().CountContaining("cannot be moved aside (Permission denied)"), 1);
}

}  // namespace
