// The starting weapon: three cards with their level labels and colours, the last tap is the
// choice, and the run starts with it in the first free slot, once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/Player.h"
#include "game/stats/ColorHolder.h"
#include "game/stats/PaletteSO.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponSelectionContainer.h"
#include "game/weapons/WeaponSelectionManager.h"
#include "game/weapons/WeaponsBuilder.h"
#include "game/widgets/StatContainer.h"
#include "game/widgets/StatContainerManager.h"
#include "game/widgets/StatContainerPrefab.h"
#include "tests/game/weapons/WeaponFixture.h"

namespace {

using engine::Color;

// A selection screen built by hand: a canvas with a row for the cards and a Start button, the
// player's weapon slots, and a manager wired to them. Tests drive it by sending game states to the
// manager and by pressing cards, then read the cards, the slots and the static event. The asset
// references can be initialised here because the base class, with its asset store, is already
// constructed.
struct Selection : WeaponFixture {
    // The eight colours all differ, four in red and four in green, so neither a wrong level nor a
    // mix-up of text and outline colours can match by chance.
    const PaletteSO palette{{Color(0.1f, 0.f, 0.f, 1.f), Color(0.2f, 0.f, 0.f, 1.f),
                             Color(0.3f, 0.f, 0.f, 1.f), Color(0.4f, 0.f, 0.f, 1.f)},
                            {Color(0.f, 0.1f, 0.f, 1.f), Color(0.f, 0.2f, 0.f, 1.f),
                             Color(0.f, 0.3f, 0.f, 1.f), Color(0.f, 0.4f, 0.f, 1.f)}};
    const WeaponDataSO& sword = Asset(Sword());
    const WeaponDataSO& pistol = Asset(Pistol());
    WeaponSelectionManager* manager = nullptr;
    PlayerWeapons* slots = nullptr;
    engine::RectTransform* cards = nullptr;

    void SetUp() override {
        engine::Canvas::SetScreenSize(1920, 1080);
        // Stays open to the end of SetUp, so the manager's references, the starter weapons and the
        // Start button are all assigned while the scene is still being built.
        engine::Scene::BuildScope build(h.scene());
        h.scene().CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
        h.scene().CreateGameObject("ColorHolder").AddComponent<ColorHolder>().palette = &palette;
        h.scene()
            .CreateGameObject("StatContainerManager")
            .AddComponent<StatContainerManager>()
            .statContainer = StatContainerPrefab::Make();
        auto& canvas = h.scene().CreateGameObjectWith<engine::RectTransform>("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& parent = h.scene().CreateGameObjectWith<engine::RectTransform>("Cards", &canvas.transform());
        cards = parent.GetComponent<engine::RectTransform>();
        cards->SetSizeDelta({1800.f, 800.f});
        // Side by side, so that a tap lands on the card it aims at.
        parent.AddComponent<engine::HorizontalLayoutGroup>().spacing = 50.f;
        // The player comes from the base fixture's constructor; the slots are built on that
        // object, so it must exist before this line.
        slots = &WeaponsBuilder::BuildSlots(h.scene(), h.scene().FindObjectOfType<Player>()->gameObject());
        manager =
            &h.scene().CreateGameObject("WeaponSelectionManager").AddComponent<WeaponSelectionManager>();
        manager->containersParent = *cards;
        manager->weaponContainerPrefab = WeaponsBuilder::CardPrefab();
        manager->playerWeapons = *slots;
        manager->starterWeapons = {&sword, &pistol};
        auto& startObject =
            h.scene().CreateGameObjectWith<engine::RectTransform>("StartButton", &canvas.transform());
        auto* startRect = startObject.GetComponent<engine::RectTransform>();
        startRect->SetSizeDelta({300.f, 100.f});
        startRect->SetAnchoredPosition({0.f, -480.f});  // below the cards
        startObject.AddComponent<engine::Image>();
        start = &startObject.AddComponent<engine::Button>();
        // Counts presses that reach the button's listeners, which lets a test tell a press that
        // was ignored from one that worked.
        start->onClick.AddAuthoredListener([this] { ++starts; });
        manager->startButton = *start;
    }

    engine::Button* start = nullptr;
    int starts = 0;  // presses of Start that went through

    // Which cards show the chosen look (ring and check), as "1 0 0"; a card with only one of
    // the two shows "?".
    std::string ChosenLook() const {
        std::string look;
        for (const WeaponSelectionContainer* card : Cards()) {
            const bool ring = card->selectionOutline->activeInHierarchy();
            const bool check = card->checkMark->activeInHierarchy();
            look += look.empty() ? "" : " ";
            // Comparing the two flags first makes a half-marked card visible as "?" instead of
            // passing for chosen or not chosen.
            look += ring != check ? "?" : ring ? "1" : "0";
        }
        return look;
    }

    std::vector<WeaponSelectionContainer*> Cards() const {
        std::vector<WeaponSelectionContainer*> out;
        // Follows the order of the children, so index 0 is the card named WeaponCard1. The list is
        // read afresh on each call; after a new deal, call it again to see the new cards.
        for (engine::Transform* child : cards->children())
            out.push_back(child->GetComponent<WeaponSelectionContainer>());
        return out;
    }
    // The level index a card shows in its name: "Sword (lvl 3)" -> 2.
    static int LevelOf(const WeaponSelectionContainer& card) {
        const std::string& text = card.nameText->text;
        // The last character is the closing bracket and the one before it is the level digit, so
        // "(lvl 4)" gives '4' - '1' = 3. This holds for one-digit levels, and the four levels here
        // need no more.
        return text[text.size() - 2] - '1';
    }
    static const WeaponDataSO* WeaponOf(const WeaponSelectionContainer& card,
                                        const std::vector<const WeaponDataSO*>& all) {
        for (const WeaponDataSO* data : all) {
            // rfind with position 0 can match only at the start of the text. Including " (lvl " in
            // the prefix keeps a weapon whose name merely begins another weapon's name from
            // matching.
            if (card.nameText->text.rfind(data->Name() + " (lvl ", 0) == 0) return data;
        }
        return nullptr;
    }
};

TEST_F(Selection, ThreeCardsShowTheirWeaponLevelAndLevelColours) {
    std::set<int> levelsSeen;
    // Levels are random, so one deal cannot show them all. Twelve deals give 36 cards; if the four
    // levels are equally likely, some level is missing from all of them about once in 8000 runs.
    for (int deal = 0; deal < 12; ++deal) {
        manager->GameStateChangedCallback(GameState::WEAPONSELECTION);
        const auto dealt = Cards();
        // Counted straight after the callback, with no frame in between, so the old cards have to
        // leave the parent within the callback itself.
        ASSERT_EQ(dealt.size(), 3u) << "earlier cards are gone at once";
        for (size_t i = 0; i < dealt.size(); ++i) {
            const WeaponSelectionContainer& card = *dealt[i];
            EXPECT_EQ(card.gameObject().name(), "WeaponCard" + std::to_string(i + 1));
            const WeaponDataSO* weapon = WeaponOf(card, {&sword, &pistol});
            ASSERT_NE(weapon, nullptr) << card.nameText->text;
            const int level = LevelOf(card);
            // The level indexes the palette below, so a value outside 0 to 3 must stop the test
            // before it is used.
            ASSERT_GE(level, 0);
            ASSERT_LE(level, 3);
            levelsSeen.insert(level);
            EXPECT_EQ(card.icon->sprite, weapon->Sprite());
            EXPECT_EQ(card.nameText->color, palette.LevelColors()[static_cast<size_t>(level)]);
            EXPECT_EQ(card.outline->color, palette.LevelOutlineColors()[static_cast<size_t>(level)]);
            for (const auto& image : card.levelDependentImages) EXPECT_EQ(image->color, card.nameText->color);
            // The stat rows are the weapon's at that level: Attack first.
            ASSERT_EQ(card.statContainersParent->childCount(), 5);
            const StatContainer* attack =
                card.statContainersParent->GetChild(0)->GetComponent<StatContainer>();
            EXPECT_EQ(attack->statText->text, "Attack");
            // Each level adds a third of the base value: the sword's attack of 10 shows as 10 at
            // level 0, 16.67 before formatting at level 2, and 20 at level 3.
            EXPECT_EQ(attack->statValueText->text,
                      StatContainer::FormatValue(weapon->GetStatValue(Stat::Attack) * (level / 3.f + 1.f)));
        }
        h.Step(1);
    }
    EXPECT_EQ(levelsSeen, (std::set<int>{0, 1, 2, 3})) << "lvl 1 to lvl 4 are all offered";
}

TEST_F(Selection, TheLastTapWinsAndTheRunStartsWithItOnce) {
    engine::testing::UiDriver driver(h.engine());
    manager->GameStateChangedCallback(GameState::WEAPONSELECTION);
    h.Step(2);
    EXPECT_EQ(manager->selectedWeapon(), nullptr) << "nothing is chosen when the cards appear";
    const auto dealt = Cards();
    ASSERT_TRUE(driver.ClickButton("WeaponCard2"));
    ASSERT_TRUE(driver.ClickButton("WeaponCard3"));
    // Longer than the 0.3 s scale tween, so both movements have ended: card 3 has grown fully and
    // card 2, tapped first, has shrunk back.
    h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(dealt[2]->transform().localScale().x, WeaponSelectionContainer::selectedScale);
    EXPECT_FLOAT_EQ(dealt[1]->transform().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(dealt[0]->transform().localScale().x, 1.f);
    const WeaponDataSO* chosen = WeaponOf(*dealt[2], {&sword, &pistol});
    EXPECT_EQ(manager->selectedWeapon(), chosen);
    EXPECT_EQ(manager->initialWeaponLevel(), LevelOf(*dealt[2]));

    // No tap follows this deal, so the weapon and level given at the start of the run must be
    // those chosen from the earlier one.
    manager->GameStateChangedCallback(GameState::WEAPONSELECTION);
    EXPECT_EQ(manager->selectedWeapon(), chosen) << "dealing again keeps the choice";

    std::vector<std::pair<const WeaponDataSO*, int>> given;
    engine::Connection told = WeaponSelectionManager::onStartingWeaponGiven.Connect(
        [&](const WeaponDataSO& weapon, int level) { given.emplace_back(&weapon, level); });
    manager->GameStateChangedCallback(GameState::GAME);
    // Comparing the whole list checks the weapon, the level and that the event fired exactly once.
    EXPECT_EQ(given, (std::vector<std::pair<const WeaponDataSO*, int>>{{chosen, LevelOf(*dealt[2])}}));
    const auto weapons = slots->GetWeapons();
    ASSERT_NE(weapons[0], nullptr);
    EXPECT_EQ(weapons[0]->WeaponData(), chosen);
    EXPECT_EQ(weapons[0]->Level(), LevelOf(*dealt[2]));
    EXPECT_EQ(manager->selectedWeapon(), nullptr);
    EXPECT_EQ(manager->initialWeaponLevel(), 0);
    // Goes back into GAME by way of the shop. The choice was cleared at the first GAME, so this
    // second entry has nothing left to hand out.
    manager->GameStateChangedCallback(GameState::SHOP);
    manager->GameStateChangedCallback(GameState::GAME);
    EXPECT_EQ(slots->GetWeapons()[1], nullptr) << "the next wave adds nothing";
    EXPECT_EQ(given.size(), 1u) << "and tells of nothing";
}

TEST_F(Selection, StartWaitsForACardOfEachDealAndOnlyTheChosenCardIsMarked) {
    engine::testing::UiDriver driver(h.engine());
    // The second round matters because GAME is never sent: the manager still holds the weapon
    // chosen in the first round, yet the new cards must start unmarked and Start must be disabled
    // again.
    for (int deal = 1; deal <= 2; ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        manager->GameStateChangedCallback(GameState::WEAPONSELECTION);
        h.Step(1);
        EXPECT_FALSE(start->interactable);
        EXPECT_EQ(start->state(), engine::Button::State::Disabled);
        EXPECT_EQ(ChosenLook(), "0 0 0");
        // The driver reports success because it found and clicked the button; whether the button
        // acted on it shows in the counter. The direct Press after it tries the same without going
        // through the pointer.
        ASSERT_TRUE(driver.ClickButton("StartButton"));
        start->Press();
        EXPECT_EQ(starts, 0) << "a tap on the greyed Start does nothing";

        ASSERT_TRUE(driver.ClickButton("WeaponCard2"));
        EXPECT_TRUE(start->interactable);
        EXPECT_EQ(ChosenLook(), "0 1 0");
        ASSERT_TRUE(driver.ClickButton("WeaponCard3"));
        EXPECT_EQ(ChosenLook(), "0 0 1") << "the card tapped before loses ring and check";
        EXPECT_TRUE(start->interactable);
        ASSERT_TRUE(driver.ClickButton("StartButton"));
        EXPECT_EQ(starts, 1);
        // Reset so that the next round's check for zero presses on the disabled button starts
        // clean.
        starts = 0;
        h.Step(1);
    }
}

TEST_F(Selection, WithoutATapOrWithEverySlotTakenTheRunStartsWithNothingNew) {
    int given = 0;
    engine::Connection told =
        WeaponSelectionManager::onStartingWeaponGiven.Connect([&](const WeaponDataSO&, int) { ++given; });
    manager->GameStateChangedCallback(GameState::WEAPONSELECTION);
    manager->GameStateChangedCallback(GameState::GAME);
    EXPECT_EQ(slots->GetWeapons()[0], nullptr);

    // Fills the six slots, which the check above found unused from the first on. From here a
    // starting weapon has nowhere to go, whichever card is pressed.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(slots->TryAddWeapon(sword, 0));
    manager->GameStateChangedCallback(GameState::WEAPONSELECTION);
    Cards()[0]->Button()->Press();
    ASSERT_NE(manager->selectedWeapon(), nullptr);
    manager->GameStateChangedCallback(GameState::GAME);
    EXPECT_EQ(manager->selectedWeapon(), nullptr) << "the choice is cleared all the same";
    for (Weapon* weapon : slots->GetWeapons()) EXPECT_EQ(weapon->WeaponData(), &sword);
    // Covers both halves of the test: the run started without a tap and the run started with full
    // slots.
    EXPECT_EQ(given, 0) << "no weapon went in, so none was given";
}

TEST_F(Selection, EveryStarterWeaponIsDealtAndNothingElse) {
    // Copies of the sword and pistol that differ in name alone, which is enough because WeaponOf
    // identifies a card's weapon by its name.
    WeaponDataSO::Authored club = Sword();
    club.Name = "Club";
    WeaponDataSO::Authored wand = Pistol();
    wand.Name = "Wand";
    const WeaponDataSO& clubAsset = Asset(club);
    const WeaponDataSO& wandAsset = Asset(wand);
    const std::vector<const WeaponDataSO*> starters = {&sword, &clubAsset, &pistol, &wandAsset};
    manager->starterWeapons = starters;
    // Kept per position, since a weapon that could turn up on the first card but never on the
    // third would go unnoticed in one shared set.
    std::vector<std::set<const WeaponDataSO*>> dealtAt(3);  // per card position
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        // Reseeding before each deal makes its cards depend on the seed alone, so a failure can be
        // repeated from the seed in the message.
        engine::Random::InitState(seed);
        manager->GameStateChangedCallback(GameState::WEAPONSELECTION);
        const auto dealt = Cards();
        ASSERT_EQ(dealt.size(), 3u);
        for (size_t i = 0; i < dealt.size(); ++i) {
            const WeaponDataSO* weapon = WeaponOf(*dealt[i], starters);
            ASSERT_NE(weapon, nullptr) << "seed " << seed << ": " << dealt[i]->nameText->text;
            dealtAt[i].insert(weapon);
        }
        h.Step(1);
    }
    const std::set<const WeaponDataSO*> all(starters.begin(), starters.end());
    for (size_t i = 0; i < dealtAt.size(); ++i) EXPECT_EQ(dealtAt[i], all) << "card " << i + 1;
}

// The chosen card grows to 1.075 over 0.3 s, easing in and out; a card let go shrinks back
// at an even pace over the same time.
TEST_F(Selection, ACardGrowsWhenChosenAndShrinksWhenAnotherIs) {
    manager->GameStateChangedCallback(GameState::WEAPONSELECTION);
    h.Step(1);
    WeaponSelectionContainer& card = *Cards()[0];
    // 8 frames of 0.0375 s make the 0.3 s tween, so a sample at frame n stands at n/8 of the way.
    constexpr float kFrame = 0.0375f;  // an eighth of the tween
    struct Sample {
        int frames;  // from the start of the tween
        float scale;
    };
    // The easing is a half cosine: 1 + 0.075 * (1 - cos(pi * n / 8)) / 2. At frame 2 that is 1 +
    // 0.075 * 0.14645 = 1.01098, and at frame 4 exactly half way, 1.0375. Frame 12 shows that the
    // scale holds after the end.
    const Sample growing[] = {{2, 1.0109835f}, {4, 1.0375f}, {6, 1.0640165f},
                              {7, 1.0721455f}, {8, 1.075f},  {12, 1.075f}};
    // Linear: each frame takes off 0.075 / 8 = 0.009375, so frame 2 gives 1.075 - 0.01875 =
    // 1.05625.
    const Sample shrinking[] = {{2, 1.05625f},  {4, 1.0375f}, {6, 1.01875f},
                                {7, 1.009375f}, {8, 1.f},     {12, 1.f}};
    const auto follow = [&](const char* what, const Sample* samples, size_t count) {
        int frames = 0;
        for (size_t i = 0; i < count; ++i) {
            // Sample frames count from the start of the tween, so only the difference from the
            // previous sample is stepped: 2, 2, 2, 1, 1 and 4.
            h.Step(samples[i].frames - frames, kFrame);
            frames = samples[i].frames;
            const engine::Vector3 scale = card.transform().localScale();
            EXPECT_NEAR(scale.x, samples[i].scale, 1e-4f) << what << " after " << frames << " frames";
            EXPECT_NEAR(scale.y, samples[i].scale, 1e-4f) << what << " after " << frames << " frames";
        }
    };
    card.Select();
    follow("growing", growing, std::size(growing));
    // Called after the growth has finished, so the shrink starts from the full 1.075 that its
    // table assumes.
    card.Deselect();
    follow("shrinking", shrinking, std::size(shrinking));
}

}  // namespace
