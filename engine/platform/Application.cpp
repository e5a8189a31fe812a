/*
 * Keeps one process-wide data folder, settled on first use and then cached, and answers which
 * platform the build targets. Setting the folder replaces the cached path and resetting empties
 * it, so the next request works it out again. Web addresses go to SDL, or into a list while
 * recording is on.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& DataPathOverride() {
    static std::optional<fs::path> path;
    return path;
}

}  // namespace

fs::path Application::DefaultDataPath() {
    if (const char* env = std::getenv("CANDY_HORDE_SAVE_DIR"); env && *env) return fs::path(env);
    // SDL allocates the returned string, so it is copied into a path before SDL_free releases it.
    if (char* pref = SDL_GetPrefPath("Candy Horde", "CandyHorde")) {
        fs::path folder(pref);
        SDL_free(pref);
        return folder;
    }
    std::error_code ec;
    fs::path fallback = fs::current_path(ec) / "save";
    Log::Warning("No user data folder (" + std::string(SDL_GetError()) + "); saving in " + fallback.string());
    return fallback;
}

fs::path Application::persistentDataPath() {
    // The default is cached in the same slot as an override, so a later change to the environment
    // variable goes unnoticed until a reset.
    if (!DataPathOverride()) DataPathOverride() = DefaultDataPath();
    return *DataPathOverride();
}

void Application::SetPersistentDataPath(const fs::path& folder) { DataPathOverride() = folder; }

void Application::ResetPersistentDataPath() { DataPathOverride().reset(); }

RuntimePlatform Application::platform() {
#if defined(__ANDROID__)
    // Android compilers define __linux__ as well, so this test has to come before the Linux one.
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return RuntimePlatform::IPhonePlayer;
#else
    return RuntimePlatform::OSXPlayer;
#endif
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__linux__)
    return RuntimePlatform::LinuxPlayer;
#else
    return RuntimePlatform::Other;
#endif
}

const char* Application::PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer: return "Linux";
        case RuntimePlatform::WindowsPlayer: return "Windows";
        case RuntimePlatform::OSXPlayer: return "macOS";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "iOS";
        case RuntimePlatform::Other: break;
    }
    // Reached for Other and for a value outside the enum.
    return "Other";
}

void Application::OpenURL(const std::string& url) {
    if (recordOpenedURLs_) {
        openedURLs_.push_back(url);
        Log::Info("Open URL (recorded, not opened): " + url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open " + url + ": " + SDL_GetError());
    }
}

}  // namespace engine
