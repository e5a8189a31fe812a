// A second copy of any of the game's single managers that turns up during a run removes
// itself and leaves the run exactly as it was: no state broadcast, no log line, no credited
// drop or counted chest, no save, no push on the player.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "game/characters/CharacterSelectionManager.h"
#include "game/drops/Candy.h"
#include "game/drops/Cash.h"
#include "game/drops/Chest.h"
#include "game/drops/CurrencyManager.h"
#include "game/enemies/Enemy.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/levelup/WaveTransitionManager.h"
#include "game/persistence/Vostrel.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuilder.h"
#include "game/scenes/MainScene.h"
#include "game/stats/ColorHolder.h"
#include "game/weapons/WeaponMerger.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/StatContainerManager.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

using engine::testing::SceneHarness;

// Reads the save byte for byte. A file that cannot be opened gives empty text, so a run without a
// save still compares equal before and after.
std::string SaveFileText() {
    std::ifstream in(engine::Application::persistentDataPath() / Vostrel::fileName, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real main scene, played from the menu into the first wave.
struct RunInProgress {
    // Declared before the driver, which is built from this harness's engine and is destroyed ahead
    // of it.
    SceneHarness h;
    engine::testing::UiDriver driver{h.engine()};

    // A constructor cannot use ASSERT, so a failed start is only recorded here; the test stops
    // itself when the GAME log line is absent.
    RunInProgress() {
        EXPECT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
        EXPECT_TRUE(MainSceneStart::BeginRun(driver));
    }
    UIManager& ui() { return *h.scene().FindObjectOfType<UIManager>(); }
};

// What must not change when the duplicate comes and goes.
struct Snapshot {
    const void* gameManager;
    const void* player;
    const void* currencyManager;
    const void* waveTransitionManager;
    const void* weaponMerger;
    const void* statContainerManager;
    const void* colorHolder;
    const void* vostrel;
    int premiumCurrency;
    engine::Vector3 playerPosition;
    std::string saveFile;
    bool operator==(const Snapshot&) const = default;
};

// Found by GoogleTest when a comparison fails. Addresses and the player's z are not printed, so
// two dumps that look alike mean one of those differs.
void PrintTo(const Snapshot& s, std::ostream* out) {
    *out << "premium " << s.premiumCurrency << ", player at (" << s.playerPosition.x << ", "
         << s.playerPosition.y << "), save file:\n"
         << s.saveFile;
}

// Needs a run in progress, since the wallet and the player are dereferenced. The values follow the
// field order of Snapshot, and the compiler would not notice two swapped addresses.
Snapshot Take() {
    return {GameManager::instance.get(),
            Player::instance.get(),
            CurrencyManager::instance.get(),
            WaveTransitionManager::instance.get(),
            WeaponMerger::instance.get(),
            StatContainerManager::instance.get(),
            ColorHolder::instance.get(),
            Vostrel::instance.get(),
            CurrencyManager::instance->PremiumCurrency(),
            Player::instance->transform().position(),
            SaveFileText()};
}

// Subscribers of the events a manager or the player's parts listen to.
std::vector<size_t> Listeners() {
    return {Candy::onCollected.ListenerCount(),
            Cash::onCollected.ListenerCount(),
            Chest::onCollected.ListenerCount(),
            Enemy::onDamageTaken.ListenerCount(),
            CharacterSelectionManager::onCharacterSelected.ListenerCount(),
            GameManager::onGamePaused.ListenerCount()};
}

template <class T, class... Args>
std::function<void(engine::Scene&)> Duplicate(Args... args) {
    // The arguments are captured by value because the builder runs long after this call has
    // returned.
    return [=](engine::Scene& scene) { scene.CreateGameObject("Duplicate").AddComponent<T>(args...); };
}

struct Case {
    const char* what;
    std::function<void(engine::Scene&)> make;  // builds the duplicate, as a scene builder would
};

TEST(DuplicateSingleton, ArrivingDuringARunChangesNothing) {
    // The first row adds nothing and is the control: it shows that the checks below hold for an
    // undisturbed run.
    const Case cases[] = {
        {"no duplicate", [](engine::Scene&) {}},
        {"GameManager", Duplicate<GameManager>()},
        {"CurrencyManager", Duplicate<CurrencyManager>(0, 0)},
        {"WaveTransitionManager", Duplicate<WaveTransitionManager>()},
        {"WeaponMerger", Duplicate<WeaponMerger>()},
        {"StatContainerManager", Duplicate<StatContainerManager>()},
        {"ColorHolder", Duplicate<ColorHolder>()},
        {"Vostrel", Duplicate<Vostrel>()},
        {"Player, built whole",
         [](engine::Scene& scene) {
             // The player is made by its own builder, so the parts that come with it are
             // duplicated too.
             MainSceneContext c{scene, UiFactory(scene)};
             PlayerBuilder::BuildPlayer(c);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunInProgress run;
        ASSERT_EQ(run.h.logs().Count("Game state: GAME"), 1);
        const Snapshot before = Take();
        const int currency = CurrencyManager::instance->Currency();
        // Cleared after the start of the run, so the log check at the end sees just what happens
        // from here on.
        run.h.logs().Clear();
        // New roots are appended, so everything from this index on belongs to the duplicate.
        const size_t roots = run.h.scene().rootTransforms().size();
        const std::vector<size_t> listeners = Listeners();
        {
            engine::Scene::BuildScope scope(run.h.scene());
            c.make(run.h.scene());
        }
        // Compared before a frame runs, so a subscription that is dropped again on removal is
        // still caught.
        EXPECT_EQ(Listeners(), listeners) << "the duplicate subscribed to an event";
        // A Ref turns false once its object is destroyed, which makes the later check possible; a
        // raw pointer would dangle.
        std::vector<engine::Ref<engine::GameObject>> made;
        const auto& now = run.h.scene().rootTransforms();
        for (size_t i = roots; i < now.size(); ++i) made.emplace_back(now[i]->gameObject());
        // Drops picked up while the duplicate is still in the scene.
        Candy candy;
        // A second listener would credit this candy twice, giving 2 x kCandyValue, and would count
        // the chest below as 2.
        Candy::onCollected.Invoke(candy);
        Chest::onCollected.Invoke();
        // Gives the duplicate two frames to disappear.
        run.h.Step(2);

        EXPECT_EQ(Take(), before);
        EXPECT_EQ(CurrencyManager::instance->Currency(), currency + CurrencyManager::kCandyValue);
        EXPECT_EQ(WaveTransitionManager::instance->chestsCollected(), 1);
        for (const auto& object : made) EXPECT_FALSE(object) << "the duplicate is still there";
        EXPECT_TRUE(run.ui().gamePanel->activeSelf());
        EXPECT_FALSE(run.ui().menuPanel->activeSelf());
        std::vector<std::string> lines;
        for (const auto& line : run.h.logs().lines()) lines.push_back(line.text);
        // The one expected line comes from the chest raised above; anything the duplicate logged
        // would make the list longer.
        EXPECT_EQ(lines, std::vector<std::string>{"We now have 1 chests"});
    }
}

}  // namespace
