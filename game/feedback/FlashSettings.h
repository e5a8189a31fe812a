#pragma once
// Whether the game may flash: the white flash of a hit and the pulse of the red edge while
// the hero's health is low. Flashes are on by default; a player who asks for reduced
// flashing turns them off here, and every flash of the game asks before it shows.
class FlashSettings {
public:
    FlashSettings() = delete;

    static bool flashesOn() { return flashesOn_; }
    static void SetFlashesOn(bool on) { flashesOn_ = on; }
    // Flashes on again, as in a new process (tests).
    static void Reset() { flashesOn_ = true; }

private:
    static inline bool flashesOn_ = true;
};
