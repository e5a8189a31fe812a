#pragma once
// A fresh folder under the system's temp directory, removed with everything in it.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace engine::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device device;
        path_ = std::filesystem::temp_directory_path() /
                ("candy-test-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file (making its folders) relative to this folder.
    void Write(const std::string& relative, const std::string& text) const {
        const auto full = path_ / relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
