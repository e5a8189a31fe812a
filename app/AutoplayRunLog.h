#pragma once
// AutoplayRunLog: what the autoplay bot saw of one run, for the balance report: the
// character, the starting weapon, the wave it reached, the time spent in waves, the coins it
// earned (pickups and recycling) and spent, and the weapons it carried at the end. The bot
// starts it when a run leaves the menu, feeds it every frame and ends it on the end panel;
// Line() says it all on one line of "key: value" fields separated by "; ", e.g.
//   Autoplay run 1: ending: game over; character: Gummy Knight; starting weapon: Jelly Bean
//   Pistol lvl 2; wave: 7 of 20; time: 187.4 s; coins: 412 earned, 390 spent; weapons:
//   Jelly Bean Pistol lvl 2, Toffee Axe lvl 1
#include <string>

namespace engine {
class Scene;
}

class AutoplayRunLog {
public:
    void Begin(const engine::Scene& scene);
    // Every frame of the run; inWave while a wave is being played.
    void Watch(bool inWave, float seconds);
    void End(const engine::Scene& scene, const std::string& ending);

    std::string Line(int runNumber) const;
    bool running() const { return running_; }

    // "Toffee Axe lvl 2, Jelly Bean Pistol lvl 1": the player's weapons, slot by slot.
    static std::string WeaponsText();

private:
    void WatchCoins();

    bool running_ = false;
    std::string ending_;
    std::string character_;
    std::string startingWeapon_;
    std::string weapons_;
    int waveReached_ = 0;
    int waveCount_ = 0;
    float seconds_ = 0.f;
    int coins_ = 0;
    int earned_ = 0;
    int spent_ = 0;
};
