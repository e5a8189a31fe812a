/*
 * Saves a picture of the screen under a fresh, time-stamped name. Save runs the steps in order:
 * Folder names the place, MakeFolder creates it, NextFile picks a free name there and
 * ImageUtilities writes the PNG. NextFile looks only at what is on disk, so no counter is kept
 * between shots.
 */
#include "game/utilities/ScreenshotFiles.h"

#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "game/utilities/ImageUtilities.h"

std::filesystem::path ScreenshotFiles::Folder(const std::filesystem::path& pictures) {
    return pictures / kGameName;
}

std::filesystem::path ScreenshotFiles::NextFile(const std::filesystem::path& folder,
                                                std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    // Dots separate the time because some file systems refuse colons in names.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H.%M.%S", &local);
    const std::string base = std::string(kGameName) + " " + stamp;
    std::filesystem::path file = folder / (base + ".png");
    std::error_code error;
    // A dangling link counts as taken here, so the picture is not written through it. Nothing is
    // created yet: a second call before the file is written can return the same name.
    for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(file, error)); ++copy) {
        file = folder / (base + " (" + std::to_string(copy) + ").png");
    }
    return file;
}

bool ScreenshotFiles::MakeFolder(const std::filesystem::path& folder, std::string& problem) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is a success too. is_directory also sets error, so the message
    // below gives the system's reason if there is one and the fallback text otherwise.
    if (!error && std::filesystem::is_directory(folder, error)) return true;
    problem = "cannot make the folder " + folder.string() + ": " +
              (error ? error.message() : std::string("something else stands there"));
    return false;
}

std::filesystem::path ScreenshotFiles::Save(const engine::Texture2D& screen,
                                            const std::filesystem::path& pictures,
                                            std::chrono::system_clock::time_point when) {
    const std::filesystem::path folder = Folder(pictures);
    std::string problem;
    if (!MakeFolder(folder, problem)) {
        engine::Log::Error("Error saving image: " + problem);
        return {};
    }
    const std::filesystem::path file = NextFile(folder, when);
    ImageUtilities::SaveTextureToPath(screen, file.string());
    std::error_code error;
    return std::filesystem::exists(file, error) ? file : std::filesystem::path();
}
