// A component may sleep out of the Update pass and be woken again: asleep it is neither read
// nor called, awake it is back at its place in creation order, in the pass under way when
// its turn is still to come. Sleep is apart from being switched on or off. The cases watch a
// component beside a 64-component boundary; the long run checks a crowd that sleeps, wakes,
// switches, dies and grows at random against the same crowd whose sleepers only return early
// from an Update that is still called.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/testing/SceneHarness.h"

namespace {

using engine::GameObject;
using engine::testing::SceneHarness;
using NapLog = std::vector<std::string>;

// No physics step in these frames: Update and LateUpdate only.
constexpr float kNapFrame = 0.001f;

// Logs its calls under its number and runs hooks in its Update and LateUpdate. With inPass
// it sleeps out of the pass; otherwise it is still called and returns at once while asleep.
class Napper : public engine::Component {
public:
    Napper(NapLog& log, int number, bool inPass, bool bornAsleep = false)
        : log_(log), name_(std::to_string(number)), inPass_(inPass) {
        if (bornAsleep) Nap();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (asleep_) {
            if (inPass_) Note("Update while asleep");
            return;
        }
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        Note("LateUpdate");
        if (onLateUpdate) onLateUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Nap() {
        asleep_ = true;
        if (inPass_) SleepUpdate();
    }
    void Rouse() {
        asleep_ = false;
        if (inPass_) WakeUpdate();
    }
    bool asleep() const { return asleep_; }
    std::function<void()> onUpdate, onLateUpdate;

private:
    void Note(const char* call) { log_.push_back(name_ + ":" + call); }
    NapLog& log_;
    std::string name_;
    bool inPass_;
    bool asleep_ = false;
};

NapLog CallsOf(const NapLog& log, const std::string& name) {
    NapLog out;
    for (const std::string& line : log) {
        if (line.substr(0, line.find(':')) == name) out.push_back(line);
    }
    return out;
}

enum class Move {
    Sleep,
    Wake,
    Disable,
    Enable,
    Deactivate,
    Activate,
    DeactivateParent,
    ActivateParent,
    Destroy
};

struct NapDeed {
    int actor;
    Move move;
    bool late = false;  // in the actor's LateUpdate, not its Update
};

struct NapCase {
    const char* what;
    bool asleepBefore;  // the target sleeps (after its first frame) before the frame
    std::vector<NapDeed> deeds;
    NapLog frame;  // the target's calls in the frame of the deeds
    NapLog next;   // and in the frame after
};

constexpr int kSleeper = 65;
const NapLog kAwake{"65:Update", "65:LateUpdate"};
const NapLog kAsleep{"65:LateUpdate"};
const NapLog kBackOn{"65:OnDisable", "65:OnEnable", "65:LateUpdate"};

const NapCase kNapCases[] = {
    {"woken by an earlier step", true, {{62, Move::Wake}}, kAwake, kAwake},
    {"woken by the step just before, in its own word", true, {{64, Move::Wake}}, kAwake, kAwake},
    {"woken by a step in an earlier word", true, {{10, Move::Wake}}, kAwake, kAwake},
    {"woken by a later step", true, {{70, Move::Wake}}, kAsleep, kAwake},
    {"woken by a later step in its own word", true, {{66, Move::Wake}}, kAsleep, kAwake},
    {"woken by an earlier late step", true, {{62, Move::Wake, true}}, kAsleep, kAwake},
    {"put to sleep by an earlier step", false, {{62, Move::Sleep}}, kAsleep, kAsleep},
    {"put to sleep by a later step", false, {{70, Move::Sleep}}, kAwake, kAsleep},
    {"put to sleep by its own step", false, {{kSleeper, Move::Sleep}}, kAwake, kAsleep},
    {"put to sleep by its own step, woken by a later one",
     false,
     {{kSleeper, Move::Sleep}, {70, Move::Wake}},
     kAwake,
     kAwake},
    {"put to sleep and woken again by earlier steps",
     false,
     {{62, Move::Sleep}, {64, Move::Wake}},
     kAwake,
     kAwake},
    {"woken and put back to sleep by earlier steps",
     true,
     {{62, Move::Wake}, {63, Move::Sleep}},
     kAsleep,
     kAsleep},
    {"woken by an earlier step, put back to sleep by a later one",
     true,
     {{62, Move::Wake}, {70, Move::Sleep}},
     kAwake,
     kAsleep},
    {"asleep, switched off and on again", true, {{62, Move::Disable}, {64, Move::Enable}}, kBackOn, kAsleep},
    {"asleep, its object switched off and on again",
     true,
     {{62, Move::Deactivate}, {64, Move::Activate}},
     kBackOn,
     kAsleep},
    {"asleep, its parent switched off and on again",
     true,
     {{62, Move::DeactivateParent}, {64, Move::ActivateParent}},
     kBackOn,
     kAsleep},
    {"woken while switched off, switched on before its step",
     true,
     {{62, Move::Disable}, {63, Move::Wake}, {64, Move::Enable}},
     {"65:OnDisable", "65:OnEnable", "65:Update", "65:LateUpdate"},
     kAwake},
    {"woken while its object is off, switched on after its step",
     true,
     {{62, Move::Deactivate}, {63, Move::Wake}, {70, Move::Activate}},
     kBackOn,
     kAwake},
    {"awake, switched off and on again",
     false,
     {{62, Move::Disable}, {64, Move::Enable}},
     {"65:OnDisable", "65:OnEnable", "65:Update", "65:LateUpdate"},
     kAwake},
    {"queued for destruction, then woken",
     true,
     {{62, Move::Destroy}, {63, Move::Wake}},
     {"65:OnDisable", "65:OnDestroy"},
     {}},
    {"asleep, queued by a later step", true, {{70, Move::Destroy}}, {"65:OnDisable", "65:OnDestroy"}, {}},
};

// Nappers 0..count-1, each on an object of its own; the sleeper's object lies under a bare
// parent object.
struct NapRow {
    NapRow(SceneHarness& h, int count, bool inPass) : parent(h.scene().CreateGameObject("parent")) {
        for (int i = 0; i < count; ++i) {
            GameObject& object =
                h.scene().CreateGameObject("napper", i == kSleeper ? &parent.transform() : nullptr);
            nappers.push_back(&object.AddComponent<Napper>(log, i, inPass));
        }
    }
    void Do(engine::Scene& scene, Move move, Napper& target) {
        switch (move) {
            case Move::Sleep: target.Nap(); break;
            case Move::Wake: target.Rouse(); break;
            case Move::Disable: target.SetEnabled(false); break;
            case Move::Enable: target.SetEnabled(true); break;
            case Move::Deactivate: target.gameObject().SetActive(false); break;
            case Move::Activate: target.gameObject().SetActive(true); break;
            case Move::DeactivateParent: parent.SetActive(false); break;
            case Move::ActivateParent: parent.SetActive(true); break;
            case Move::Destroy: scene.Destroy(target); break;
        }
    }
    NapLog log;
    GameObject& parent;
    std::vector<Napper*> nappers;
};

TEST(UpdateSleep, SleepsAndWakesDuringThePassCountFromTheTargetsTurn) {
    for (const NapCase& c : kNapCases) {
        SCOPED_TRACE(c.what);
        SceneHarness h;
        NapRow row(h, 130, true);
        Napper& target = *row.nappers[kSleeper];
        h.Step(1, kNapFrame);
        if (c.asleepBefore) target.Nap();
        bool done = false;
        for (const NapDeed& deed : c.deeds) {
            Napper& actor = *row.nappers[static_cast<size_t>(deed.actor)];
            auto hook = [&h, &row, &target, &done, move = deed.move] {
                if (!done) row.Do(h.scene(), move, target);
            };
            auto& slot = deed.late ? actor.onLateUpdate : actor.onUpdate;
            // The sleeper's own step may be followed by a later actor's in the same frame.
            slot = slot ? [first = slot, hook] {
                first();
                hook();
            }
                        : std::function<void()>(hook);
        }
        row.log.clear();
        h.Step(1, kNapFrame);
        done = true;
        EXPECT_EQ(CallsOf(row.log, "65"), c.frame);
        row.log.clear();
        h.Step(1, kNapFrame);
        EXPECT_EQ(CallsOf(row.log, "65"), c.next);
        if (!c.next.empty()) {
            EXPECT_EQ(target.IsUpdateAsleep(), target.asleep());
        }
    }
}

// Asleep from its making (in its constructor, or made and put to sleep at once): it starts
// as ever and waits for a wake before its first Update.
TEST(UpdateSleep, AComponentAsleepBeforeItsStartStartsAndWaitsForAWake) {
    for (const bool inConstructor : {true, false}) {
        SCOPED_TRACE(inConstructor ? "asleep in its constructor" : "put to sleep once made");
        SceneHarness h;
        NapLog log;
        auto& napper = h.scene().CreateGameObject("napper").AddComponent<Napper>(log, 0, true, inConstructor);
        if (!inConstructor) napper.Nap();
        h.Step(2, kNapFrame);
        EXPECT_EQ(log, (NapLog{"0:OnEnable", "0:Start", "0:LateUpdate", "0:LateUpdate"}));
        log.clear();
        napper.Rouse();
        h.Step(1, kNapFrame);
        EXPECT_EQ(log, (NapLog{"0:Update", "0:LateUpdate"}));
    }
}

// One run of the random crowd: every awake napper's Update may put others (or itself) to
// sleep, wake them, switch them or their objects, destroy them or add nappers; some
// LateUpdates wake others after the pass, and so does the test between frames. The same
// seed gives the same run, so the crowd that sleeps in the pass must log exactly what the
// plain crowd logs.
struct NapRun {
    explicit NapRun(bool inPass) : inPass(inPass) {}

    void Add(SceneHarness& h) {
        const int number = static_cast<int>(made.size());
        GameObject& object = h.scene().CreateGameObject("napper");
        Napper& napper = object.AddComponent<Napper>(log, number, inPass);
        napper.onUpdate = [this, &h, number] { Act(h, number); };
        if (number % 5 == 0) {
            napper.onLateUpdate = [this, number] {
                updating = -1;
                if (Draw(10) == 0) Touch(Move::Wake, number);
            };
        }
        made.emplace_back(napper);
    }
    int Draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
    Napper* Pick() { return made[static_cast<size_t>(Draw(static_cast<int>(made.size())))].get(); }
    void Touch(Move move, int by) {
        Napper* target = Pick();
        if (!target) return;
        if (move == Move::Wake && target->asleep() && updating >= 0) {
            // Woken during the pass: ahead of the napper updating now, or behind it.
            const auto place =
                std::find_if(made.begin(), made.end(), [&](const auto& r) { return r.get() == target; });
            (place - made.begin() > updating ? wokenAhead : wokenBehind) += 1;
        }
        log.push_back(std::to_string(by) + " touches");
        Touch(move, *target);
    }
    void Touch(Move move, Napper& target) {
        switch (move) {
            case Move::Sleep: target.Nap(); break;
            case Move::Wake: target.Rouse(); break;
            case Move::Disable: target.SetEnabled(!target.enabled()); break;
            case Move::Deactivate: target.gameObject().SetActive(!target.gameObject().activeSelf()); break;
            case Move::Destroy: target.scene().Destroy(target.gameObject()); break;
            default: break;
        }
    }
    void Act(SceneHarness& h, int number) {
        updating = number;
        const int roll = Draw(100);
        if (roll < 14) {
            Touch(Move::Sleep, number);
        } else if (roll < 40) {
            Touch(Move::Wake, number);
        } else if (roll < 45) {
            Touch(Move::Disable, number);
        } else if (roll < 49) {
            Touch(Move::Deactivate, number);
        } else if (roll < 50) {
            Touch(Move::Destroy, number);
        } else if (roll < 52) {
            Add(h);
        } else if (roll < 60) {
            made[static_cast<size_t>(number)]->Nap();
        }
    }
    // Between frames, from outside any pass.
    void Meddle() {
        updating = -1;
        constexpr Move kMoves[] = {Move::Sleep, Move::Wake, Move::Wake, Move::Disable};
        for (int i = 0; i < 6; ++i) Touch(kMoves[Draw(4)], -1);
    }

    NapLog Run() {
        SceneHarness h;
        for (int i = 0; i < 300; ++i) Add(h);
        for (int frame = 0; frame < 240; ++frame) {
            if (frame == 120) {
                // Many leave at once: the lists close their holes and the rest moves up.
                for (size_t i = 0; i < made.size(); i += 2) {
                    if (Napper* napper = made[i].get()) h.scene().Destroy(napper->gameObject());
                }
            }
            Meddle();
            log.push_back("frame " + std::to_string(frame));
            h.Step(1, kNapFrame);
            if (inPass) {
                for (const auto& napper : made) {
                    if (napper && napper->IsUpdateAsleep() != napper->asleep()) mismatches += 1;
                }
            }
        }
        return log;
    }

    bool inPass;
    std::mt19937 random{20240611};
    NapLog log;
    std::vector<engine::Ref<Napper>> made;
    int updating = -1;
    int wokenAhead = 0, wokenBehind = 0, mismatches = 0;
};

std::string FirstDifference(const NapLog& a, const NapLog& b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (ia == a.end() && ib == b.end()) return "none";
    std::ostringstream out;
    out << "at line " << (ia - a.begin()) << ": \"" << (ia != a.end() ? *ia : "(end)") << "\" against \""
        << (ib != b.end() ? *ib : "(end)") << "\"";
    return out.str();
}

TEST(UpdateSleep, ARandomCrowdThatSleepsInThePassRunsLikeOneThatReturnsEarly) {
    NapRun plain(false);
    const NapLog wanted = plain.Run();
    NapRun sleeping(true);
    const NapLog got = sleeping.Run();
    EXPECT_EQ(FirstDifference(got, wanted), "none");
    EXPECT_EQ(sleeping.mismatches, 0) << "IsUpdateAsleep against the nappers' own word";
    // The run has what it is meant to check.
    EXPECT_GT(sleeping.wokenAhead, 50);
    EXPECT_GT(sleeping.wokenBehind, 50);
}

}  // namespace
