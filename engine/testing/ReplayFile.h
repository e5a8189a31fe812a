#pragma once
// ReplayFile: a recorded run on disk. It holds what makes a run the run it was: the random
// seed, the fingerprint of the content it was played with, the run's own settings (name and
// value, such as how the ads answered), the files of the save folder as they were at the
// start, every frame (FrameText lines; "r N" repeats the frame before N more times), and the
// fingerprint of the state the run ended in, as a digest and in words.
//
//   candy-horde replay 1
//   seed 42
//   content 8c3f0e9a12b45d67
//   set ads on
//   save GameData.txt 7b0a...
//   frames 3600
//   0.016666668 w=1280,720
//   r 59
//   ...
//   fingerprint 0f1e2d3c4b5a6978 wave 2, health 12/15, ...
//   end
//
// Reading checks everything, every frame included, and a file that is not a replay, comes
// from another format, is cut short, too large or damaged is refused with the file, the line
// and the problem named; nothing in it can make the game read without bound.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

class ReplayFile {
public:
    static constexpr const char* kMagic = "candy-horde replay";
    static constexpr int kVersion = 1;
    // Far above an hour of play at 60 frames a second.
    static constexpr std::uintmax_t kMaxBytes = 256u * 1024u * 1024u;
    static constexpr long long kMaxFrames = 60LL * 60 * 60 * 24;
    static constexpr size_t kMaxSaveFiles = 64;
    static constexpr size_t kMaxSaveFileBytes = 4u * 1024u * 1024u;
    static constexpr size_t kMaxSettings = 64;

    struct SavedFile {
        std::string name;  // a plain file name, no folders
        std::string bytes;
        bool operator==(const SavedFile&) const = default;
    };
    struct FrameLine {
        std::string text;       // FrameText of the frame
        long long repeats = 0;  // the same frame this many more times
        bool operator==(const FrameLine&) const = default;
    };

    uint64_t seed = 0;
    std::string contentFingerprint;
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<SavedFile> saveFiles;
    std::vector<FrameLine> frames;
    std::string fingerprint;  // digest of the final state
    std::string outcome;      // the final state in words

    // The next frame; one equal to the one before only counts a repeat.
    void AddFrame(std::string text);
    long long frameCount() const { return frameCount_; }
    // The value of a setting, or empty.
    std::string Setting(const std::string& name) const;
    // A save-folder file name the format can hold: letters, digits, '.', '-' and '_'.
    static bool IsPlainFileName(const std::string& name);

    // Written atomically. False with error naming the file and the problem.
    bool Write(const std::filesystem::path& path, std::string& error) const;
    // False with error "<path>: line N: <problem>" (or the file problem) for anything but a
    // whole replay of this format.
    static bool Read(const std::filesystem::path& path, ReplayFile& out, std::string& error);

    bool operator==(const ReplayFile&) const = default;

private:
    long long frameCount_ = 0;
};

}  // namespace engine::testing
