#pragma once
// Where F12 puts a picture of the screen: a folder under the game's name in the player's
// pictures folder, one file per shot named after the moment ("Candy Horde 2026-05-01
// 18.30.05.png"; a second shot in the same second gets " (2)", and so on).
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/render/Texture2D.h"

class ScreenshotFiles {
public:
    ScreenshotFiles() = delete;

    static constexpr const char* kGameName = "Candy Horde";

    // The folder of the game's pictures inside the pictures folder.
    static std::filesystem::path Folder(const std::filesystem::path& pictures);
    // A file in folder that does not exist yet, named after the local time of `when`.
    static std::filesystem::path NextFile(const std::filesystem::path& folder,
                                          std::chrono::system_clock::time_point when);
    // Makes the folder (and those above it); false with the reason in problem.
    static bool MakeFolder(const std::filesystem::path& folder, std::string& problem);
    // Saves the picture of the screen as the next file of the game's folder in pictures (made
    // when missing) and returns the file; empty, with the error logged, when it could not.
    static std::filesystem::path Save(const engine::Texture2D& screen, const std::filesystem::path& pictures,
                                      std::chrono::system_clock::time_point when);
};
