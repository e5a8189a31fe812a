/*
 * Takes a run through the three modes Off, Record and Replay around one ReplayFile, file_: a
 * recording fills it step by step and writes it out at the end, a replay reads it first and takes
 * its values from there. Calls go in the order Begin, CheckContent, then BeforeFrame and
 * AfterFrame around a frame, then Finish. AfterFrame feeds the fingerprint in both active modes,
 * so the digest stored by a recording and the one computed by a replay come from the same
 * sampling. Finish sets done_, after which frames pass through unrecorded, unreplayed and
 * unsampled.
 */
#include "app/ReplaySession.h"

#include <stdlib.h>  // mkdtemp

#include <system_error>

#include "engine/platform/Application.h"
#include "engine/platform/FolderFingerprint.h"
#include "engine/testing/FramePlayer.h"
#include "engine/testing/FrameRecorder.h"
#include "engine/testing/SaveFolderCopy.h"

using engine::testing::FramePlayer;
using engine::testing::FrameRecorder;
using engine::testing::ReplayFile;
using engine::testing::SaveFolderCopy;

namespace {

// A new empty folder of the replay's own under the system's temporary folder.
bool MakeOwnFolder(std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    // On failure temp_directory_path returns an empty path, which would make the pattern relative
    // to the working directory; ec is therefore tested before mkdtemp gets to create anything.
    // mkdtemp replaces the X's inside the buffer itself, so afterwards pattern holds the real
    // folder name.
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "candy-horde-replay-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) {
        error = "cannot make a save folder for the replay in the temporary folder";
        return false;
    }
    folder = pattern;
    return true;
}

}  // namespace

ReplaySession::ReplaySession(const Options& options) {
    // A replay wins when both options are given; with neither, mode_ stays Off.
    if (!options.replay.empty()) {
        mode_ = Mode::Replay;
        path_ = options.replay;
    } else if (!options.record.empty()) {
        mode_ = Mode::Record;
        path_ = options.record;
    }
}

ReplaySession::~ReplaySession() {
    std::error_code ec;
    // ownSaveFolder_ is set only once MakeOwnFolder has succeeded, so a recording, which runs on
    // the real save folder, deletes nothing here. The ec overload reports a failed removal without
    // throwing out of the destructor.
    if (!ownSaveFolder_.empty()) std::filesystem::remove_all(ownSaveFolder_, ec);
}

// The seed goes in or out depending on the mode: a replay overwrites the caller's value with the
// recorded one, the other modes keep the caller's value in file_.
bool ReplaySession::Begin(uint64_t& seed, std::string& error) {
    if (mode_ == Mode::Replay) return BeginReplay(seed, error);
    file_.seed = seed;
    return mode_ == Mode::Off || BeginRecording(error);
}

bool ReplaySession::BeginReplay(uint64_t& seed, std::string& error) {
    if (!ReplayFile::Read(path_, file_, error)) return false;
    seed = file_.seed;
    // The folder must exist before the recorded saves are written, and both must succeed before
    // the persistent path is switched to it. If the copying fails, the member already names the
    // folder, so the destructor still removes it.
    if (!MakeOwnFolder(ownSaveFolder_, error) ||
        !SaveFolderCopy::Write(ownSaveFolder_, file_.saveFiles, error)) {
        return false;
    }
    engine::Application::SetPersistentDataPath(ownSaveFolder_);
    // Made last, so a non-null player_ means the whole start succeeded; BeforeFrame and finished()
    // rely on that test.
    player_ = std::make_unique<FramePlayer>(file_);
    return true;
}

bool ReplaySession::BeginRecording(std::string& error) {
    // The saves are read before the run starts, since the run itself may change them and a replay
    // has to begin from the same files.
    if (!SaveFolderCopy::Read(engine::Application::persistentDataPath(), file_.saveFiles, error))
        return false;
    recorder_ = std::make_unique<FrameRecorder>(file_);
    return true;
}

// Needs Begin to have run: in a replay the expected fingerprint comes from the file read there,
// while a recording fills it in here. Off returns before hashing the folder.
bool ReplaySession::CheckContent(const std::filesystem::path& root, std::string& error) {
    if (mode_ == Mode::Off) return true;
    std::string fingerprint;
    if (!engine::FolderFingerprint::Of(root, fingerprint, error)) return false;
    if (mode_ == Mode::Record) {
        file_.contentFingerprint = fingerprint;
        return true;
    }
    if (fingerprint == file_.contentFingerprint) return true;
    error = "the replay " + path_.string() + " was recorded with other content (fingerprint " +
            file_.contentFingerprint + ", the content in " + root.string() + " has " + fingerprint +
            "); a replay plays only with the content it was recorded with";
    return false;
}

std::string ReplaySession::Setting(const std::string& name, const std::string& fallback) const {
    // In a replay the fallback is ignored altogether, so a different option on the command line
    // cannot change the outcome.
    return mode_ == Mode::Replay ? file_.Setting(name) : fallback;
}

void ReplaySession::RecordSetting(const std::string& name, const std::string& value) {
    // An empty value adds no entry. Entries are appended without a search, so recording a name
    // twice leaves two of them.
    if (mode_ == Mode::Record && !value.empty()) file_.settings.emplace_back(name, value);
}

bool ReplaySession::FirstScreen(int& width, int& height) const {
    if (mode_ != Mode::Replay) return false;
    FramePlayer::FirstScreen(file_, width, height);
    return true;
}

float ReplaySession::BeforeFrame(float dt) {
    if (done_) return dt;
    // Once the recorded frames are used up, the caller's own step is returned and Apply is not
    // called again.
    if (player_) return player_->finished() ? dt : player_->Apply();
    if (recorder_) recorder_->Capture(dt);
    return dt;
}

void ReplaySession::AfterFrame(engine::Scene& scene) {
    // Sampling goes on after a replay's last recorded frame, and the frame count is part of the
    // digest. Finish therefore has to come before a further frame runs: a recording of 600 frames
    // cannot match a replay sampled 601 times.
    if (mode_ != Mode::Off && !done_) fingerprint_.Sample(scene);
}

bool ReplaySession::finished() const { return player_ && player_->finished(); }

int ReplaySession::Finish(std::ostream& out, std::ostream& err) {
    if (mode_ == Mode::Off || done_) return 0;
    // Set before the work, so a second call neither writes nor compares again and returns 0,
    // whatever the first one returned.
    done_ = true;
    return mode_ == Mode::Record ? FinishRecording(out, err) : FinishReplay(out, err);
}

int ReplaySession::FinishRecording(std::ostream& out, std::ostream& err) {
    // Both must be stored before Write, since a later replay compares with the digest and prints
    // the outcome text when they differ.
    file_.fingerprint = fingerprint_.Digest();
    file_.outcome = fingerprint_.Text();
    std::string error;
    if (!file_.Write(path_, error)) {
        err << "candy-horde: the recording could not be written: " << error << "\n";
        return 1;
    }
    out << "Recorded " << file_.frameCount() << " frames to " << path_.string() << "\n"
        << "Fingerprint " << file_.fingerprint << ": " << file_.outcome << "\n";
    return 0;
}

int ReplaySession::FinishReplay(std::ostream& out, std::ostream& err) {
    out << "Replayed " << player_->played() << " of " << file_.frameCount() << " frames of " << path_.string()
        << "\n"
        << "Fingerprint " << fingerprint_.Digest() << ": " << fingerprint_.Text() << "\n";
    // A run cut short has sampled fewer frames than the recording, so comparing digests would
    // report a divergence that says nothing; it gets exit code 1 instead of kDiverged.
    if (!player_->finished()) {
        err << "candy-horde: the replay " << path_.string() << " was stopped after " << player_->played()
            << " of its " << file_.frameCount() << " frames, so its end cannot be compared\n";
        return 1;
    }
    // Only the digests decide. The outcome texts are rounded, so the two lines printed below can
    // look alike although the runs differ.
    if (fingerprint_.Digest() == file_.fingerprint) {
        out << "The replay ended as recorded.\n";
        return 0;
    }
    err << "candy-horde: the replay " << path_.string() << " did not end as it was recorded:\n"
        << "  recorded " << file_.fingerprint << ": " << file_.outcome << "\n"
        << "  replayed " << fingerprint_.Digest() << ": " << fingerprint_.Text() << "\n";
    return kDiverged;
}
