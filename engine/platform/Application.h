#pragma once
// Application: facts about the running program and requests to the operating system.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, Other };

class Application {
public:
    // The folder for saved data (save file, preferences). In order: the folder given to
    // SetPersistentDataPath (the app's --save-dir), the CANDY_HORDE_SAVE_DIR environment
    // variable, or the user's data folder from SDL_GetPrefPath. Resolved on first use.
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& folder);
    // Forgets an override, so the next call resolves the folder again (tests).
    static void ResetPersistentDataPath();

    // Frames per second the main loop aims at; -1 means the display's rate (vsync).
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    static RuntimePlatform platform();
    static const char* PlatformName(RuntimePlatform platform);

    // Opens a web address or a mailto: link with the system's handler. While recording is on
    // (tests, headless runs) the address is only recorded and logged.
    static void OpenURL(const std::string& url);
    static void SetRecordOpenedURLs(bool record) { recordOpenedURLs_ = record; }
    static bool IsRecordingOpenedURLs() { return recordOpenedURLs_; }
    static const std::vector<std::string>& OpenedURLs() { return openedURLs_; }
    static void ClearOpenedURLs() { openedURLs_.clear(); }

    // Asks the main loop to stop after the current frame.
    // Whether the window has the player's attention: false while it is unfocused or
    // minimised. onFocusChanged is raised on every change (the game pauses on a loss).
    static inline Event<bool> onFocusChanged;
    static bool isFocused() { return focused_; }
    static void SetFocused(bool focused) {
        if (focused == focused_) return;
        focused_ = focused;
        onFocusChanged.Invoke(focused);
    }

    static void Quit() { quitRequested_ = true; }
    static bool IsQuitRequested() { return quitRequested_; }
    static void ClearQuitRequest() { quitRequested_ = false; }

private:
    static std::filesystem::path DefaultDataPath();

    static inline int targetFrameRate_ = -1;
    static inline bool recordOpenedURLs_ = false;
    static inline bool quitRequested_ = false;
    static inline bool focused_ = true;
    static inline std::vector<std::string> openedURLs_;
};

}  // namespace engine
