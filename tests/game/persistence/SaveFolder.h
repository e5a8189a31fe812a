#pragma once
// A fresh, empty persistent data folder for one test; the save store and the preferences
// write there. Removed again when the test ends.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/Application.h"

class SaveFolder {
  public:
    SaveFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("candy-horde-save-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        engine::Application::SetPersistentDataPath(path_);
    }
    ~SaveFolder() {
        engine::Application::ResetPersistentDataPath();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path saveFile() const { return path_ / "GameData.txt"; }

    std::string ReadSaveFile() const { return Read(saveFile()); }
    void WriteSaveFile(const std::string& text) const {
        std::ofstream(saveFile(), std::ios::binary) << text;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Names of the files in the folder, for checks of what lies beside the save file.
    int CountFilesStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            n += entry.path().filename().string().rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }

  private:
    std::filesystem::path path_;
};
