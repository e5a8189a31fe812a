/*
 * Builds the scene shared by the level-up tests and gives them short actions and readers on top of
 * it. SetUp fills the scene inside one build scope, keeps pointers to the components the tests
 * need, and then runs the first frames. The helpers go through those pointers and the manager
 * singletons, so they work only after SetUp. A typical test raises candy and chest events, ends
 * the wave, and then reads or taps what the transition manager shows.
 */
#include "tests/game/levelup/BonusScene.h"

#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ResourcesManager.h"
#include "game/drops/Candy.h"
#include "game/drops/Chest.h"
#include "game/drops/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/levelup/ChestObjectContainer.h"
#include "game/levelup/UpgradeContainer.h"
#include "game/levelup/WaveTransitionBuilder.h"
#include "game/levelup/WaveTransitionManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerLevel.h"
#include "game/player/PlayerObjects.h"
#include "game/player/PlayerStatsManager.h"
#include "game/stats/ColorHolder.h"
#include "game/stats/Enums.h"
#include "game/widgets/StatContainerManager.h"
#include "game/widgets/StatContainerPrefab.h"
#include "game/widgets/UiFactory.h"
#include "tests/game/content/ContentTree.h"

namespace {

// The root is set before the library is reset, so content loaded after the reset comes from the
// shipped tree.
void UseShippedContent() {
    engine::Resources::SetRoot(ContentTree::ShippedContent());
    ContentLibrary::Reset();
}

}  // namespace

void BonusScene::SetUp() {
    UseShippedContent();
    engine::Canvas::SetScreenSize(1280, 720);
    engine::Scene& scene = h.scene();
    {
        // Fields such as playerData and baseMaxHealth are assigned while this scope is open,
        // before any frame is stepped.
        engine::Scene::BuildScope build(scene);
        scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
        scene.CreateGameObject("GameManager").AddComponent<GameManager>();
        scene.CreateGameObject("CurrencyManager").AddComponent<CurrencyManager>();
        scene.CreateGameObject("ColorHolder").AddComponent<ColorHolder>().palette =
            &ContentLibrary::Current().Palette();
        scene.CreateGameObject("StatContainerManager").AddComponent<StatContainerManager>().statContainer =
            StatContainerPrefab::Make();

        auto& player = scene.CreateGameObject("Player");
        level = &player.AddComponent<PlayerLevel>();
        stats = &player.AddComponent<PlayerStatsManager>();
        // Takes the first character, so the content must hold at least one.
        stats->playerData = ResourcesManager::Characters().front();
        health = &player.AddComponent<PlayerHealth>();
        health->baseMaxHealth = 20;
        objects = &player.AddComponent<PlayerObjects>();
        player.AddComponent<Player>();

        auto& canvasObject = scene.CreateGameObjectWith<engine::RectTransform>("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        UiFactory ui(scene);
        auto& panel =
            ui.Panel("WaveTransitionPanel", *canvasObject.GetComponent<engine::RectTransform>(), "Level Up!");
        // The manager is handed the player's objects and stats by reference, so the player has to
        // be built before it.
        manager = &WaveTransitionBuilder::BuildManager(scene, panel, *objects, *stats);
        // Being in the scene from the start, the recorder also catches the opening MENU state,
        // which tests expect as its first entry.
        recorder = &scene.CreateGameObject("Recorder").AddComponent<StateRecorder>();
    }
    h.Step(2);
}

void BonusScene::TearDown() {
    // The scene still points into the library: the next harness replaces it.
    engine::Resources::ResetRoot();
}

// Raises the candy event until the level moves, one level at a time, since a level may take
// several candies. From level 3 with levels = 2, the targets are 4 and then 5. The loop relies on
// PlayerLevel reacting to the event; a count of 0 raises nothing.
void BonusScene::EarnLevels(int levels) {
    Candy candy;
    for (int i = 0; i < levels; ++i) {
        const int target = level->level() + 1;
        while (level->level() < target) Candy::onCollected.Invoke(candy);
    }
}

// Raises only the event, so no chest object has to exist in the scene.
void BonusScene::CollectChests(int chests) {
    for (int i = 0; i < chests; ++i) Chest::onCollected.Invoke();
}

// Leads to the transition when a level was earned in the wave, and straight to the shop when none
// was.
void BonusScene::EndWave() { GameManager::instance->WaveCompletedCallback(); }

int BonusScene::Currency() const { return CurrencyManager::instance->Currency(); }

std::vector<CardView> BonusScene::Cards() const {
    std::vector<CardView> views;
    for (const auto& card : manager->upgradeContainers) {
        // Attack is just a starting value; it stands if no stat matches the card's name.
        CardView view{Stat::Attack, card->image->sprite, card->upgradeValueText->text};
        bool named = false;
        for (Stat stat : kAllStats) {
            if (Enums::FormatStatName(stat) != card->upgradeNameText->text) continue;
            view.stat = stat;
            named = true;
        }
        // A failed match is reported but does not stop the loop, so the result still has one view
        // per card, in card order.
        EXPECT_TRUE(named) << "a card names no stat: " << card->upgradeNameText->text;
        views.push_back(view);
    }
    return views;
}

// An index outside the cards throws from at() instead of clicking something else.
void BonusScene::TapCard(int index) {
    driver.Click(
        *manager->upgradeContainers.at(static_cast<size_t>(index))->GetComponent<engine::RectTransform>());
}

ChestObjectContainer* BonusScene::ChestCard() const {
    engine::Transform& parent = *manager->chestContainerParent;
    if (parent.childCount() == 0) return nullptr;
    return parent.GetChild(0)->GetComponent<ChestObjectContainer>();
}

// Returns nullptr both when no chest card is up and when the name matches no object. The first
// object with the name wins, so names must be unique for the answer to be exact.
const ObjectDataSO* BonusScene::ShownObject() const {
    const ChestObjectContainer* card = ChestCard();
    if (!card) return nullptr;
    for (const ObjectDataSO* object : ResourcesManager::Objects()) {
        if (object->Name() == card->nameText->text) return object;
    }
    return nullptr;
}

// Looks at the whole parent chain, so the cards also count as hidden when the panel around them is
// inactive.
bool BonusScene::CardsShown() const { return manager->upgradeContainersParent->activeInHierarchy(); }
