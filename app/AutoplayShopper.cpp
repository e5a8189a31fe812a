/*
 * Decides the bot's shop visit one step at a time. BeginVisit resets the per-visit flags, Next
 * reads the scene and proposes a step, and Tapped must report each tap that went through, because
 * the flags and counts move on only there. MergeStep and RecycleStep do not tap anything: they
 * note an inventory entry, and later calls of Next hand over to PlannedStep, which works through
 * the panels. A Leave from one of the helpers means it has nothing to do, while a Leave from Next
 * means the visit is over.
 */
#include "app/AutoplayShopper.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdMobManager.h"
#include "game/ads/AdScreen.h"
#include "game/drops/CurrencyManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerStatsManager.h"
#include "game/shop/InventoryItemInfo.h"
#include "game/shop/ShopItemContainer.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopManagerUI.h"
#include "game/stats/ObjectDataSO.h"
#include "game/stats/Stat.h"
#include "game/stats/WeaponDataSO.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponMerger.h"

namespace {

using Step = AutoplayShopper::Step;
using Kind = AutoplayShopper::Kind;

// Objects are worth buying when they raise one of this many of the player's lowest stats.
constexpr size_t kWeakStats = 6;
// The ad screen may take a few frames to come up.
constexpr int kAdAppearFrames = 30;

Step Tap(const std::string& button) { return {Kind::Tap, button}; }
Step Wait() { return {Kind::Wait, ""}; }
Step Leave() { return {Kind::Leave, ""}; }

std::vector<ShopItemContainer*> CardsOf(const ShopManager& shop) {
    std::vector<ShopItemContainer*> cards;
    if (!shop.containersParent) return cards;
    for (engine::Transform* child : shop.containersParent->children()) {
        if (auto* card = child->gameObject().GetComponent<ShopItemContainer>()) cards.push_back(card);
    }
    return cards;
}

// The button's own state is the test, so no price is compared here, and a card without a button
// counts as not affordable.
bool Affordable(const ShopItemContainer& card) {
    return card.purchaseButton && card.purchaseButton->interactable;
}

// 1-based entry of the shop's inventory list that shows the slot's weapon.
int EntryOfSlot(const std::vector<Weapon*>& weapons, size_t slot) {
    // Empty slots have no entry in the list: with slots weapon, empty, weapon, the slot at index 2
    // is entry 2.
    int entry = 0;
    for (size_t i = 0; i <= slot && i < weapons.size(); ++i) {
        if (weapons[i]) ++entry;
    }
    return entry;
}

// Where a sliding panel is: shut, on its way, or open.
enum class Slide { Closed, Moving, Open };
// The position must equal the opened one exactly, so a panel sliding out counts as Moving just
// like one sliding in, and it is Closed only once its object is inactive.
Slide SlideOf(const engine::Ref<engine::RectTransform>& panel, engine::Vector2 opened) {
    if (!panel || !panel->gameObject().activeSelf()) return Slide::Closed;
    return panel->anchoredPosition() == opened ? Slide::Open : Slide::Moving;
}

}  // namespace

std::vector<Weapon*> AutoplayShopper::Carried() {
    // Without a player or its PlayerWeapons the list is empty, so FreeSlots gives 0 and no weapon
    // is merged, bought or recycled.
    if (!Player::instance) return {};
    auto* weapons = Player::instance->GetComponent<PlayerWeapons>();
    return weapons ? weapons->GetWeapons() : std::vector<Weapon*>{};
}

void AutoplayShopper::BeginVisit() {
    // Counted up first, so the first visit is number 1, which the ad rhythm in AdStep relies on.
    // The totals for the summary are left alone by the resets that follow.
    ++visits_;
    boughtThisVisit_ = false;
    shoppedThisVisit_ = false;
    rerollsThisVisit_ = 0;
    adWatchedThisVisit_ = false;
    adShowing_ = false;
    mergeEntry_ = recycleEntry_ = 0;
    infoOpened_ = false;
    recycledThisVisit_ = false;
    lockedThisVisit_ = false;
    givenUp_ = false;
}

void AutoplayShopper::GiveUp() {
    givenUp_ = true;
    // Next looks at a showing ad and at a plan as well as at givenUp_, so both are dropped here; a
    // flag left set would keep Next in AdStep.
    adShowing_ = false;
    mergeEntry_ = recycleEntry_ = 0;
}

AutoplayShopper::Step AutoplayShopper::Next(const engine::Scene& scene) {
    const ShopManager* shop = scene.FindObjectOfType<ShopManager>();
    if (!shop || !CurrencyManager::instance || !Player::instance) return Leave();
    // Unfinished business goes first: a showing ad, then a visit given up, then a planned merge or
    // recycling. New steps are considered only when none of these is pending.
    if (adShowing_) return AdStep(scene);
    if (givenUp_) return CloseInventory(scene);
    if (mergeEntry_ || recycleEntry_) return PlannedStep(scene);
    // The inventory's overlay covers the offers: merges first, then it closes for the rest.
    for (Step step : {MergeStep(), CloseInventory(scene), BuyStep(*shop), RecycleStep(*shop), LockStep(*shop),
                      RerollStep(*shop), AdStep(scene)}) {
        // The first step that is not Leave wins, so the order of the list above is the order of
        // priority.
        if (step.kind != Kind::Leave) return step;
    }
    return Leave();
}

void AutoplayShopper::Tapped(const std::string& button) {
    // Closing the ad does not by itself make this a visit that was shopped in.
    if (button != "AdCloseButton" && !shoppedThisVisit_) {
        shoppedThisVisit_ = true;
        ++visitsShopped_;
    }
    // The buttons on the cards are recognised by a part of their name, the single buttons of the
    // screen by their whole name.
    if (button.find("PurchaseButton") != std::string::npos) {
        ++purchases_;
        if (!boughtThisVisit_) ++visitsWithPurchase_;
        boughtThisVisit_ = true;
    } else if (button.find("LockButton") != std::string::npos) {
        lockedThisVisit_ = true;
    } else if (button == "RerollButton") {
        ++rerolls_;
        ++rerollsThisVisit_;
    } else if (button == "AdRerollButton") {
        ++ads_;
        adWatchedThisVisit_ = true;
        adShowing_ = true;
        // Each ad gets the full number of frames to come up.
        adWaitFrames_ = 0;
    } else if (button == "AdCloseButton") {
        adShowing_ = false;
    } else if (button.rfind("InventoryItem", 0) == 0) {
        // The test above is for a prefix: InventoryItem3Button matches, while ShowInventoryButton
        // and CloseInventoryButton do not.
        infoOpened_ = true;
    } else if (button == "MergeButton") {
        ++merges_;
        // Clearing the entry ends the plan, so Next can look for another pair and a visit may hold
        // several merges. Recycling is limited to one per visit by recycledThisVisit_.
        mergeEntry_ = 0;
        infoOpened_ = false;
    } else if (button == "RecycleButton") {
        ++recycles_;
        recycleEntry_ = 0;
        infoOpened_ = false;
        recycledThisVisit_ = true;
    }
}

AutoplayShopper::Step AutoplayShopper::MergeStep() {
    const std::vector<Weapon*> weapons = Carried();
    // Takes the first pair in slot order with the same name and level, below the top level. With
    // Axe, Pistol, Axe, all at level 0, i is 0 and j is 2, and entry 1 is planned.
    for (size_t i = 0; i < weapons.size(); ++i) {
        const Weapon* weapon = weapons[i];
        if (!weapon || !weapon->WeaponData() || weapon->Level() >= WeaponMerger::maxLevel) continue;
        for (size_t j = i + 1; j < weapons.size(); ++j) {
            const Weapon* other = weapons[j];
            if (!other || !other->WeaponData() || other->Level() != weapon->Level()) continue;
            if (other->WeaponData()->Name() != weapon->WeaponData()->Name()) continue;
            mergeEntry_ = EntryOfSlot(weapons, i);
            // The info panel has to be opened for this entry, whatever was tapped before.
            infoOpened_ = false;
            return Wait();
        }
    }
    return Leave();
}

// Holds no stage counter: each call reads where the panels are and answers with the one tap or
// wait that fits. The inventory has to be fully open before the entry is tapped, and Tapped then
// sets infoOpened_ so that the entry is not tapped again.
AutoplayShopper::Step AutoplayShopper::PlannedStep(const engine::Scene& scene) {
    const ShopManagerUI* ui = scene.FindObjectOfType<ShopManagerUI>();
    if (!ui) return Leave();
    const Slide inventory = SlideOf(ui->inventoryPanel, ui->inventoryOpenedPos);
    if (inventory == Slide::Closed) return Tap("ShowInventoryButton");
    if (inventory == Slide::Moving) return Wait();
    const int entry = mergeEntry_ ? mergeEntry_ : recycleEntry_;
    if (!infoOpened_) return Tap("InventoryItem" + std::to_string(entry) + "Button");
    // The info panel may still be sliding in after the entry was tapped; the action button is used
    // only once the panel rests in its open place.
    if (SlideOf(ui->itemInfoSlidePanel, ui->itemInfoOpenedPos) != Slide::Open) return Wait();
    if (recycleEntry_) return Tap("RecycleButton");
    const InventoryItemInfo* info = scene.FindObjectOfType<InventoryItemInfo>();
    if (info && info->mergeButton && info->mergeButton->interactable) return Tap("MergeButton");
    // The merger saw no pair after all: nothing to merge this visit.
    GiveUp();
    // The plan is gone now, so the following calls of Next close the inventory and then leave.
    return Wait();
}

int AutoplayShopper::FreeSlots() {
    const std::vector<Weapon*> weapons = Carried();
    return static_cast<int>(std::count(weapons.begin(), weapons.end(), nullptr));
}

int AutoplayShopper::NetGain(const ObjectDataSO& object) {
    float sum = 0.f;
    for (const auto& [stat, value] : object.BaseStats()) sum += value;
    // The cast cuts off the fraction: +5 and -3 give 2, while a sum of 0.5 gives 0 and does not
    // count as a gain.
    return static_cast<int>(sum);
}

int AutoplayShopper::Worth(const ShopItemContainer& card) const {
    if (card.WeaponData()) {
        // Among weapons the higher level wins: level 0 is worth 1000 and level 2 is worth 1200.
        // With no free slot the 0 keeps BuyStep from picking the card.
        return FreeSlots() > 0 ? 1000 + card.weaponLevel * 100 : 0;
    }
    const ObjectDataSO* object = card.ObjectData();
    const PlayerStatsManager* stats =
        Player::instance ? Player::instance->GetComponent<PlayerStatsManager>() : nullptr;
    if (!object || !stats) return 0;
    std::vector<Stat> weakest(kAllStats.begin(), kAllStats.end());
    // A stable sort keeps stats with equal values in the order of kAllStats, so the same stats
    // lead to the same choice each time.
    std::stable_sort(weakest.begin(), weakest.end(),
                     [stats](Stat a, Stat b) { return stats->GetStatValue(a) < stats->GetStatValue(b); });
    weakest.resize(kWeakStats);
    float gain = 0.f;
    // Only raises of the weakest stats are added up and losses are ignored: +5 on a weak stat with
    // -3 elsewhere is worth 5. If the +5 is on a strong stat the gain is 0, and the fallback below
    // gives 1 for the net 2, but only before the first purchase of the visit.
    for (const auto& [stat, value] : object->BaseStats()) {
        if (value > 0.f && std::find(weakest.begin(), weakest.end(), stat) != weakest.end()) gain += value;
    }
    // Nothing bought yet this visit: anything that adds more than it takes will do.
    if (gain <= 0.f && !boughtThisVisit_) return NetGain(*object) > 0 ? 1 : 0;
    // A gain below 1 is cut to 0, so such an object is not bought.
    return static_cast<int>(gain);
}

AutoplayShopper::Step AutoplayShopper::BuyStep(const ShopManager& shop) {
    const ShopItemContainer* best = nullptr;
    int bestWorth = 0;
    for (const ShopItemContainer* card : CardsOf(shop)) {
        if (!Affordable(*card)) continue;
        const int worth = Worth(*card);
        // Starting from 0 with a strict comparison leaves out worthless cards and lets the first
        // of equal cards win.
        if (worth > bestWorth) {
            best = card;
            bestWorth = worth;
        }
    }
    if (!best) return Leave();
    // The button is there, because Affordable has turned away cards without one.
    return Tap(best->purchaseButton->gameObject().name());
}

AutoplayShopper::Step AutoplayShopper::RecycleStep(const ShopManager& shop) {
    if (recycledThisVisit_ || FreeSlots() > 0) return Leave();
    // Slots full and no pair to merge: trade the weakest weapon for a stronger offer.
    const std::vector<Weapon*> weapons = Carried();
    // The size of the list stands for "none found yet", as no slot has that index.
    size_t weakest = weapons.size();
    for (size_t i = 0; i < weapons.size(); ++i) {
        if (weapons[i] && (weakest == weapons.size() || weapons[i]->Level() < weapons[weakest]->Level()))
            weakest = i;
    }
    if (weakest == weapons.size()) return Leave();
    for (const ShopItemContainer* card : CardsOf(shop)) {
        if (!card->WeaponData() || !Affordable(*card)) continue;
        // The offer must be strictly higher: against a weakest weapon of level 1, a level 1 card
        // is passed over and a level 2 card is worth the trade.
        if (card->weaponLevel <= weapons[weakest]->Level()) continue;
        // Only the recycling is planned here. Once the slot is free, Worth values the card again
        // and BuyStep can take it.
        recycleEntry_ = EntryOfSlot(weapons, weakest);
        infoOpened_ = false;
        return Wait();
    }
    return Leave();
}

AutoplayShopper::Step AutoplayShopper::LockStep(const ShopManager& shop) {
    if (lockedThisVisit_) return Leave();
    const std::vector<ShopItemContainer*> cards = CardsOf(shop);
    const bool anyLocked =
        std::any_of(cards.begin(), cards.end(), [](auto* card) { return card->IsLocked(); });
    for (const ShopItemContainer* card : cards) {
        if (!card->WeaponData() || !card->lockButton) continue;
        // A locked weapon that can no longer go anywhere is let go; one that will fit is kept for later.
        const bool wanted = FreeSlots() > 0 && !Affordable(*card);
        // A locked card that is not wanted is released; a wanted one is locked only while no other
        // card is. Tapped sets lockedThisVisit_ for either tap, so a visit has one such tap.
        if (card->IsLocked() != wanted && (card->IsLocked() || !anyLocked))
            return Tap(card->lockButton->gameObject().name());
    }
    return Leave();
}

AutoplayShopper::Step AutoplayShopper::RerollStep(const ShopManager& shop) {
    if (rerollsThisVisit_ >= maxRerollsPerVisit || !shop.rerollButton || !shop.rerollButton->interactable)
        return Leave();
    // After the tap Next starts again at the top of its list, so the new offers are considered for
    // buying before another reroll.
    return Tap("RerollButton");
}

AutoplayShopper::Step AutoplayShopper::AdStep(const engine::Scene& scene) {
    if (!adShowing_) {
        // Now and then, and whenever the coins allow nothing else: a free reroll is still a chance.
        const bool due = visits_ % adEveryVisits == 1 || !shoppedThisVisit_;
        // With adEveryVisits at 3, visits 1, 4 and 7 are due (7 % 3 is 1). Other visits are due
        // only while nothing has been tapped in them, and no visit starts a second ad.
        if (adWatchedThisVisit_ || !due || !AdMobManager::isRewardedAdLoaded) return Leave();
        return Tap("AdRerollButton");
    }
    const AdScreen* screen = scene.FindObjectOfType<AdScreen>();
    if (!screen) {
        // No ad came up (none was ready after all); or it has closed.
        if (++adWaitFrames_ > kAdAppearFrames) adShowing_ = false;
        // Waits even when the flag has just been cleared; the next call goes back to the ordinary
        // steps.
        return Wait();
    }
    if (screen->remainingSeconds > 0.f) return Wait();
    return Tap("AdCloseButton");
}

// Serves both as a step of the ordinary list, where Leave passes on to buying, and as the way out
// after GiveUp, where Leave ends the visit once the panel is shut.
AutoplayShopper::Step AutoplayShopper::CloseInventory(const engine::Scene& scene) {
    const ShopManagerUI* ui = scene.FindObjectOfType<ShopManagerUI>();
    if (!ui) return Leave();
    const Slide inventory = SlideOf(ui->inventoryPanel, ui->inventoryOpenedPos);
    if (inventory == Slide::Moving) return Wait();
    if (inventory == Slide::Open) return Tap("CloseInventoryButton");
    return Leave();
}

std::string AutoplayShopper::Summary() const {
    return std::to_string(visits_) + " shop visit(s) (" + std::to_string(visitsShopped_) + " shopped in, " +
           std::to_string(visitsWithPurchase_) + " with a purchase), " + std::to_string(purchases_) +
           " purchase(s), " + std::to_string(merges_) + " merge(s), " + std::to_string(rerolls_) +
           " reroll(s), " + std::to_string(recycles_) + " recycle(s), " + std::to_string(ads_) + " ad(s)";
}
