#pragma once
// AutoplayBot: plays the game with the same input a person uses. It looks at which panel is
// shown, taps that panel's buttons (Accept on the privacy consent of a first start, a weapon
// card and Start, a bonus card, the shop's offers, rerolls and inventory as AutoplayShopper
// decides, then the next wave, back to the menu at the end) and, during a wave, holds the
// joystick where AutoplaySteering finds the most room between the enemies and their bullets.
// It feeds engine::Input once per frame, before the engine runs the frame, and ends after the
// given number of runs. Given
// a character, it chooses (or buys) that one on the menu before each run; it logs one line
// per finished run (AutoplayRunLog).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AutoplayCharacterChoice.h"
#include "app/AutoplayRunLog.h"
#include "app/AutoplayShopper.h"
#include "app/AutoplaySteering.h"
#include "engine/core/Engine.h"
#include "engine/core/Vector.h"

class AutoplayBot {
public:
    // character: 1 for the first in the menu; none plays the one the save remembers.
    AutoplayBot(engine::Engine& engine, int runs, std::optional<int> character = std::nullopt);

    void BeforeFrame();
    bool finished() const { return finished_; }
    // Stuck on one screen for too long; the run counts as failed.
    bool stuck() const { return stuck_; }
    // One line on how the runs went.
    std::string Summary() const;
    const AutoplayShopper& shopper() const { return shopper_; }

    enum class Screen {
        Unknown,
        Consent,
        Menu,
        WeaponSelection,
        Game,
        Paused,
        WaveTransition,
        Shop,
        GameOver,
        StageComplete
    };
    static std::string_view NameOf(Screen screen);

private:
    Screen Observe() const;
    void Act(Screen screen);
    void OnScreenChanged(Screen from, Screen to);
    // Starts a tap on the first tappable button among the names; false when none is there.
    bool TapFirst(std::initializer_list<std::string_view> names);
    // Starts a tap on the first tappable button whose object name contains the fragment.
    bool TapContaining(std::string_view fragment);
    void TapAt(engine::Vector2 point);
    void Shop();
    void LeaveMenu();
    void Steer();
    void ReleaseStick();
    engine::Vector2 EscapeDirection();
    float PlayerSpeed();

    engine::Engine& engine_;
    int runsWanted_;
    int runsDone_ = 0;
    Screen screen_ = Screen::Unknown;
    float secondsOnScreen_ = 0.f;
    int cooldownFrames_ = 0;
    bool releasePending_ = false;
    engine::Vector2 releaseAt_{0.f};
    bool stickHeld_ = false;
    engine::Vector2 stickAnchor_{0.f};
    int wavesSeen_ = 0;
    std::vector<std::string> endings_;
    AutoplayShopper shopper_;
    AutoplaySteering steering_;
    float playerSpeed_ = 0.f;  // the fastest the body went in this run
    AutoplayCharacterChoice characterChoice_;
    AutoplayRunLog runLog_;
    bool finished_ = false;
    bool stuck_ = false;
};
