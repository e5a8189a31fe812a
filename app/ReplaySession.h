#pragma once
// ReplaySession: --record FILE and --replay FILE. A recording keeps what makes the run the run
// it is (the seed, the content's fingerprint, the save folder's files at the start, the ads'
// answer and every frame's step and input) and, at the end, the fingerprint of the state the
// run ended in. A replay reads all of that back, plays in a save folder of its own (the
// player's saves are never touched), gives every frame what was recorded in place of the
// devices, and compares the fingerprint it ends with.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "app/Options.h"
#include "app/RunFingerprint.h"
#include "engine/core/Scene.h"
#include "engine/testing/ReplayFile.h"

namespace engine::testing {
class FramePlayer;
class FrameRecorder;
}  // namespace engine::testing

class ReplaySession {
public:
    enum class Mode { Off, Record, Replay };

    // Exit codes of a replay that cannot be played (as for any bad input) and of one that
    // did not end as recorded.
    static constexpr int kBadReplay = 2;
    static constexpr int kDiverged = 4;

    explicit ReplaySession(const Options& options);
    ~ReplaySession();
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    Mode mode() const { return mode_; }
    // Before the content loads. A replay is read whole and its seed and settings and its own
    // save folder are put in force; a recording keeps the save folder's files and the
    // seed. False with error naming the file and the problem.
    bool Begin(uint64_t& seed, std::string& error);
    // After the content loaded: its fingerprint, which a replay's must match.
    bool CheckContent(const std::filesystem::path& root, std::string& error);
    // A replay's recorded setting (such as "ads"), or the option's value otherwise.
    std::string Setting(const std::string& name, const std::string& fallback) const;
    void RecordSetting(const std::string& name, const std::string& value);
    // The screen size a replay's first frame had; false when not replaying.
    bool FirstScreen(int& width, int& height) const;

    // Once a frame, after the frame's input is fed (recording) or in place of it (replay).
    // Returns the step to run the frame with.
    float BeforeFrame(float dt);
    void AfterFrame(engine::Scene& scene);
    // A replay has played every frame it holds.
    bool finished() const;

    // At the end of the run: a recording is written, a replay compared. Prints the final
    // fingerprint to out, problems to err; returns the exit code (0 when all is well).
    int Finish(std::ostream& out, std::ostream& err);

private:
    bool BeginReplay(uint64_t& seed, std::string& error);
    bool BeginRecording(std::string& error);
    int FinishRecording(std::ostream& out, std::ostream& err);
    int FinishReplay(std::ostream& out, std::ostream& err);

    Mode mode_ = Mode::Off;
    std::filesystem::path path_;
    engine::testing::ReplayFile file_;
    std::unique_ptr<engine::testing::FrameRecorder> recorder_;
    std::unique_ptr<engine::testing::FramePlayer> player_;
    std::filesystem::path ownSaveFolder_;
    RunFingerprint fingerprint_;
    bool done_ = false;
};
