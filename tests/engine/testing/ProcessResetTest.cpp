// Every process-wide service comes back to its start when a test makes its harness, whatever
// the test before left behind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using namespace engine;
using engine::testing::SceneHarness;

// A layer above the engine, known to it only by its reset.
int upperLayerState = 0;
// Runs while static objects are set up, before any test, so the hook is in place for the first
// harness. The constant exists only to make that call happen, and nothing reads it.
[[maybe_unused]] const bool kUpperLayerRegistered = ResetHooks::Add([] { upperLayerState = 0; });

// One service: a change a test might make and forget, and whether it is at its start.
struct Service {
    // The check is used both ways: it must be false after the change and true after the next
    // harness, so a change that does nothing fails the test instead of passing unnoticed.
    const char* name;
    std::function<void()> change;
    std::function<bool()> atStart;
};

// Written out from back to front rather than asked of SortingLayer, so a list left behind by a
// test can't be compared with itself. A change to the default layers has to be made here too.
std::vector<std::string> DefaultSortingLayers() {
    return {"Background", "Default", "Drops", "Enemies", "Player", "Weapons", "Bullets", "Effects"};
}

// A first harness sets the starting point and the roots are noted from it. Then every service is
// changed, each change is confirmed, and a second harness must undo them all.
TEST(ProcessReset, ANewHarnessFindsEveryServiceAtItsStart) {
    const engine::testing::TempFolder content;
    content.Write("Sounds/Beep.json", R"({"wave": "square", "frequency": 440, "duration": 0.05})");
    std::shared_ptr<AudioClip> beep;
    // The roots and the clip are captured by reference in the table below and filled in later, so
    // they must be declared before it and outlive it.
    std::filesystem::path startRoot;
    std::filesystem::path startSpriteRoot;
    // Whether the sound is made anew, the content root left as it was.
    const auto beepIsMadeAgain = [&] {
        const std::filesystem::path root = Resources::Root();
        Resources::SetRoot(content.path());
        // The test still holds the old clip, so its address can't be given to a new one, and
        // different pointers really mean a different clip.
        const bool fresh = SoundLibrary::Clip("Beep") != beep;
        // Puts back whatever root was set, as the check of the content root further down the table
        // looks at the same value.
        Resources::SetRoot(root);
        return fresh;
    };

    const std::vector<Service> services = {
        {"input", [] { Input::SetKey(Key::A, true); }, [] { return !Input::GetKey(Key::A); }},
        {"player preferences", [] { PlayerPrefs::SetInt("volume", 3); },
         [] { return !PlayerPrefs::HasKey("volume") && !PlayerPrefs::IsDirty(); }},
        {"screen size", [] { Canvas::SetScreenSize(640, 480); },
         [] {
             return Screen::width() == Screen::kDefaultWidth && Screen::height() == Screen::kDefaultHeight;
         }},
        {"sorting layers",
         [] {
             SortingLayer::SetLayers({"Top", "Bottom"});
         },
         [] { return SortingLayer::layers() == DefaultSortingLayers(); }},
        {"layer names", [] { LayerMask::SetLayerName(9, "Enemy"); },
         [] { return LayerMask::NameToLayer("Enemy") == -1 && LayerMask::LayerToName(0) == "Default"; }},
        {"layer collisions", [] { Physics2D::IgnoreLayerCollision(8, 9); },
         [] { return !Physics2D::GetIgnoreLayerCollision(8, 9); }},
        {"sprite library",
         [&] {
             SpriteLibrary::SetRoot(content.path());
             SpriteLibrary::SetPixelsPerUnit(50.f);
         },
         [&] { return SpriteLibrary::Root() == startSpriteRoot && SpriteLibrary::pixelsPerUnit() == 100.f; }},
        {"sound library",
         [&] {
             Resources::SetRoot(content.path());
             beep = SoundLibrary::Clip("Beep");
             // Leaves only the cached clip as this row's change. The row that changes the content
             // root must come later, or this call would undo it.
             Resources::ResetRoot();
         },
         beepIsMadeAgain},
        {"audio system",
         [] {
             AudioSystem::Init(AudioMode::Loopback);
             // Has to render something, so that the frame count leaves zero.
             AudioSystem::Update(0.1f);
         },
         [] { return AudioSystem::mode() == AudioMode::None && AudioSystem::RenderedFrames() == 0; }},
        {"time",
         [] {
             Engine engine;
             // Moves the clock on from zero. The engine ends with this function, but the time it
             // advanced is process-wide and stays.
             engine.RunFrame(0.1f);
             Time::SetTimeScale(0.5f);
             Time::SetFixedDeltaTime(0.1f);
         },
         [] { return Time::timeScale() == 1.f && Time::fixedDeltaTime() == 0.02f && Time::time() == 0.f; }},
        {"content root", [&] { Resources::SetRoot(content.path()); },
         [&] { return Resources::Root() == startRoot; }},
        {"upper layers", [] { upperLayerState = 7; }, [] { return upperLayerState == 0; }},
    };

    {
        // The inner block ends this harness before any change is made.
        const SceneHarness first;
        startRoot = Resources::Root();
        startSpriteRoot = SpriteLibrary::Root();
    }
    // Changed outside any harness, as a test without one would leave them.
    for (const Service& service : services) service.change();
    // A null clip would differ from every clip loaded later, and the sound check would then pass
    // without proving anything.
    ASSERT_NE(beep, nullptr);
    for (const Service& service : services)
        EXPECT_FALSE(service.atStart()) << service.name << " did not change";

    const SceneHarness second;
    for (const Service& service : services)
        EXPECT_TRUE(service.atStart()) << service.name << " kept its state";
}

TEST(ProcessReset, TheHarnessStartsTheRandomGeneratorFromItsSeedWhateverCameBefore) {
    // Notes the first bits that follow seed 5, then moves the generator to another seed and draws
    // once. The harness must start it again from 5, as carrying on from there would give other
    // bits.
    Random::InitState(5);
    const uint64_t expected = Random::NextBits();
    Random::InitState(99);
    Random::NextBits();
    SceneHarness harness(5);
    EXPECT_EQ(Random::NextBits(), expected);
}

}  // namespace
