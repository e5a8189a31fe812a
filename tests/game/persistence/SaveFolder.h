#pragma once
// The files of a test's persistent data folder: every SceneHarness gives each test a fresh,
// empty one, where the save store and the preferences write.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

class SaveFolder {
public:
    // The harness's own save folder (SceneHarness::saveFolder()).
    explicit SaveFolder(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path saveFile() const { return path_ / "GameData.txt"; }

    std::string ReadSaveFile() const { return Read(saveFile()); }
    void WriteSaveFile(const std::string& text) const { std::ofstream(saveFile(), std::ios::binary) << text; }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The files in the folder whose names start with prefix, for checks of what lies beside
    // the save file.
    std::set<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
        std::set<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0) found.insert(entry.path());
        }
        return found;
    }
    int CountFilesStartingWith(const std::string& prefix) const {
        return static_cast<int>(FilesStartingWith(prefix).size());
    }

private:
    std::filesystem::path path_;
};
