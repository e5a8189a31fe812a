// The player's weapon slots: where a new weapon goes, what recycling pays, and which pairs
// merge into the next level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/drops/CurrencyManager.h"
#include "game/player/Player.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponMerger.h"
#include "game/weapons/WeaponPosition.h"
#include "game/weapons/WeaponsBuilder.h"
#include "tests/game/weapons/WeaponFixture.h"

namespace {

// Puts weapons into the player's six slots and checks placement, recycling pay and merging.
// Weapons enter through the slots object, the merger works on those same slots, and the wallet
// shows what recycling paid. Merging takes two calls: CanMerge looks for a partner and remembers
// the pair, then Merge acts on what was remembered. Merged weapons are collected from the merge
// event.
struct Slots : WeaponFixture {
    PlayerWeapons* slots = nullptr;
    WeaponMerger* merger = nullptr;
    CurrencyManager* wallet = nullptr;
    const WeaponDataSO& sword = Asset(Sword());
    const WeaponDataSO& pistol = Asset(Pistol());
    std::vector<Weapon*> merged;
    engine::Connection mergeConnection =
        WeaponMerger::onMerge.Connect([this](Weapon& w) { merged.push_back(&w); });

    void SetUp() override {
        engine::Scene::BuildScope build(h.scene());
        // The player must already be in the scene at this point, because the result of the lookup
        // is dereferenced unchecked.
        slots = &WeaponsBuilder::BuildSlots(h.scene(), h.scene().FindObjectOfType<Player>()->gameObject());
        merger = &h.scene().CreateGameObject("WeaponMerger").AddComponent<WeaponMerger>();
        merger->playerWeapons = *slots;
        wallet = &h.scene().CreateGameObject("CurrencyManager").AddComponent<CurrencyManager>();
    }

    // Fills the slots in order.
    void Fill(const std::vector<std::pair<const WeaponDataSO*, int>>& contents) {
        // Positions in the list match slot numbers only if all slots are empty at the start. A
        // failed ASSERT leaves this helper alone, not the test that called it.
        for (const auto& [data, level] : contents) ASSERT_TRUE(slots->TryAddWeapon(*data, level));
    }
    // Null for an empty slot. The index is not checked here, so it must be 0 to 5.
    Weapon* At(int slot) const { return slots->GetWeapons()[static_cast<size_t>(slot)]; }
    int SlotOf(const Weapon* weapon) const {
        const auto weapons = slots->GetWeapons();
        for (size_t i = 0; i < weapons.size(); ++i) {
            if (weapons[i] == weapon) return static_cast<int>(i);
        }
        return -1;
    }
};

TEST_F(Slots, AWeaponGoesIntoTheFirstFreeSlotAndSitsOnIt) {
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(slots->TryAddWeapon(i % 2 ? pistol : sword, 0));
    EXPECT_FALSE(slots->TryAddWeapon(sword, 0)) << "six slots, six weapons";
    // Freed out of order, so the next weapon must look for the lowest free slot, 1, and not the
    // one freed first or last. The sword added later takes 3, which leaves 4 empty.
    for (int freed : {4, 1, 3}) slots->RecycleWeapon(freed);
    const auto weapons = slots->GetWeapons();
    ASSERT_EQ(weapons.size(), 6u);
    // A freed slot becomes a null entry and the others keep their places; nothing moves up to
    // close the gap.
    EXPECT_EQ(weapons[1], nullptr);
    EXPECT_NE(weapons[2], nullptr);
    ASSERT_TRUE(slots->TryAddWeapon(pistol, 2));
    Weapon* added = At(1);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Level(), 2);
    EXPECT_EQ(added->WeaponData(), &pistol);
    // A level adds a third of the base value: 5 * (1 + 2/3) = 8.33, rounded to 8.
    EXPECT_EQ(added->damage(), 8) << "level stats from the start";
    EXPECT_EQ(added->transform().parent(), &slots->weaponPositions[1]->transform());
    const engine::Vector3 slot = slots->weaponPositions[1]->transform().position();
    EXPECT_EQ(added->transform().position(), slot);
    ASSERT_TRUE(slots->TryAddWeapon(sword, 0));
    EXPECT_NE(At(3), nullptr);
    EXPECT_EQ(At(4), nullptr);
}

TEST_F(Slots, AWeaponThatEntersASlotOrMergesFightsWithThePlayersStatsAtOnce) {
    CharacterDataSO::Authored character;
    character.attack = 10.f;
    character.criticalChance = 50.f;
    character.range = 20.f;
    AddStats(character);
    // The stats go out before there is a weapon to receive them, so each weapon has to take them
    // up itself when it enters a slot.
    h.Step(1);  // the first-frame broadcast, before any weapon is carried
    WeaponDataSO::Authored critical = Pistol();
    critical.criticalChance = 10.f;
    Fill({{&sword, 0}, {&Asset(critical), 2}, {&sword, 0}});
    // No broadcast since: every number below has the character's share in it.
    EXPECT_EQ(At(0)->damage(), 11) << "10 and 10 %";
    EXPECT_EQ(At(1)->damage(), 9) << "8 and 10 %";
    // The rounding between the two steps matters: 16.67 * 1.5 without it would be 25.
    EXPECT_EQ(At(1)->criticalChance(), 26) << "16.67 rounds to 17; 50 % more is 25.5, to even 26";
    EXPECT_FLOAT_EQ(At(1)->range(), 5.f * (2.f / 3.f + 1.f) + 2.f) << "a range weapon adds Range / 10";
    EXPECT_FLOAT_EQ(At(0)->range(), 2.5f) << "a melee weapon keeps its own range";

    ASSERT_TRUE(merger->CanMerge(*At(0)));
    merger->Merge();
    EXPECT_EQ(At(0)->Level(), 1);
    // Level scaling is rounded before the character's share is added: 13 * 1.1 = 14.3 gives 14,
    // while 13.33 * 1.1 = 14.67 would give 15.
    EXPECT_EQ(At(0)->damage(), 14) << "13.33 rounds to 13, and 10 %";
}

TEST_F(Slots, RecyclingPaysTheLevelScaledPriceAndFreesTheSlotAtOnce) {
    struct Case {
        int recyclePrice, level, paid;
    };
    // The pay is price * (1 + level / 3) with the fraction dropped, unlike damage, which is
    // rounded: 4 at level 2 is 6.67 and pays 6. 15 at level 1 is exactly 20 and must not slip to
    // 19 through float error.
    const Case cases[] = {{4, 0, 4}, {4, 1, 5}, {4, 2, 6}, {4, 3, 8}, {10, 2, 16}, {15, 1, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE("price " + std::to_string(c.recyclePrice) + " at level " + std::to_string(c.level));
        WeaponDataSO::Authored a = Sword();
        a.RecyclePrice = c.recyclePrice;
        ASSERT_TRUE(slots->TryAddWeapon(Asset(a), c.level));
        const int before = wallet->Currency();
        slots->RecycleWeapon(0);
        EXPECT_EQ(wallet->Currency() - before, c.paid);
        EXPECT_EQ(At(0), nullptr) << "free in the same frame";
        h.Step(1);
    }
    ASSERT_TRUE(slots->TryAddWeapon(sword, 0));
    const int before = wallet->Currency();
    // The values just outside 0 to 5 on either side, and one far off. None of them may pay or
    // touch the sword in slot 0.
    for (int outside : {-1, 6, 60}) slots->RecycleWeapon(outside);
    slots->RecycleWeapon(3);  // an empty slot
    EXPECT_EQ(wallet->Currency(), before);
    EXPECT_NE(At(0), nullptr);
}

TEST_F(Slots, OnlyTwoWeaponsOfOneNameAndLevelBelowTheTopMerge) {
    WeaponDataSO::Authored twin = Sword();
    twin.attack = 50.f;  // another asset with the same name: kinds are told apart by name
    const WeaponDataSO& otherSword = Asset(twin);
    struct Case {
        const char* name;
        std::vector<std::pair<const WeaponDataSO*, int>> contents;
        int asked;
        int partner;  // -1: no merge
    };
    // The search covers all slots from 0, not just those after the asked weapon: asking slot 3 in
    // the second case passes over the pistol in slot 1 for its name and picks slot 0 before slot
    // 2.
    const Case cases[] = {
        {"a level-0 pair", {{&sword, 0}, {&sword, 0}}, 1, 0},
        {"the first equal weapon in slot order", {{&sword, 1}, {&pistol, 1}, {&sword, 1}, {&sword, 1}}, 3, 0},
        {"a level-2 pair", {{&pistol, 2}, {&pistol, 2}}, 0, 1},
        {"the same name from another asset", {{&sword, 0}, {&otherSword, 0}}, 0, 1},
        {"different levels", {{&sword, 0}, {&sword, 1}}, 0, -1},
        {"different names", {{&sword, 0}, {&pistol, 0}}, 0, -1},
        {"alone", {{&sword, 0}}, 0, -1},
        {"the top level", {{&sword, 3}, {&sword, 3}}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.contents);
        Weapon* asked = At(c.asked);
        // Pointers and level are read before the merge, which empties the partner's slot and
        // raises the asked weapon in place.
        Weapon* partner = c.partner < 0 ? nullptr : At(c.partner);
        const int level = asked->Level();
        ASSERT_EQ(merger->CanMerge(*asked), c.partner >= 0);
        if (partner) {
            // The asked weapon comes first in the pair, and the first one is the one that
            // survives.
            EXPECT_EQ(merger->weaponsToMerge(), (std::vector<Weapon*>{asked, partner}));
            merger->Merge();
            EXPECT_EQ(At(c.partner), nullptr) << "the partner is gone at once";
            EXPECT_EQ(At(c.asked), asked) << "the upgrade stays in its slot";
            EXPECT_EQ(asked->Level(), level + 1);
            // The list grows over all cases, so only its last entry belongs to this one.
            ASSERT_FALSE(merged.empty());
            EXPECT_EQ(merged.back(), asked);
            EXPECT_TRUE(merger->weaponsToMerge().empty());
        }
        // Every case needs empty slots, since its numbers assume filling from slot 0. Recycling a
        // slot that is already empty does nothing.
        for (int i = 0; i < 6; ++i) slots->RecycleWeapon(i);
        h.Step(1);
    }
}

TEST_F(Slots, ATopLevelWeaponKeepsThePairFoundBeforeAndAMergeNeedsAPair) {
    Fill({{&sword, 0}, {&sword, 0}, {&pistol, 3}});
    ASSERT_TRUE(merger->CanMerge(*At(0)));
    // For a top-level weapon the answer is no before the remembered pair is touched, so the later
    // Merge still joins the two swords.
    EXPECT_FALSE(merger->CanMerge(*At(2)));
    EXPECT_EQ(merger->weaponsToMerge(), (std::vector<Weapon*>{At(0), At(1)}));
    EXPECT_FALSE(merger->CanMerge(*At(2)));
    merger->Merge();
    EXPECT_EQ(At(0)->Level(), 1);

    Weapon* pistolWeapon = At(2);
    EXPECT_FALSE(merger->CanMerge(*At(0))) << "no other level-1 sword";
    // Below the top level the list is rebuilt, starting with the asked weapon, even when no
    // partner turns up. Merge then finds one entry instead of two, logs the error and changes
    // nothing.
    EXPECT_EQ(merger->weaponsToMerge(), (std::vector<Weapon*>{At(0)}));
    merger->Merge();
    EXPECT_EQ(h.logs().Count("Something went wrong here..."), 1);
    EXPECT_EQ(At(0)->Level(), 1);
    EXPECT_EQ(At(2), pistolWeapon);
    EXPECT_EQ(merged.size(), 1u);
}

}  // namespace
