#pragma once
// AutoplayShopper: what the autoplay bot does in the shop, one tap at a time. In each visit
// it merges equal weapons (through the inventory and the item info's Merge), buys a weapon
// while a slot is free, buys objects that raise its weakest stats, makes room by recycling
// its weakest weapon when the slots are full and a stronger weapon is on offer, locks a weapon
// card it cannot afford yet, rerolls when nothing worth buying is affordable, and watches the
// rewarded ad for a free reroll now and then and whenever its coins allow nothing else. It
// counts what it did for the run report.
#include <string>
#include <vector>

namespace engine {
class Scene;
}
class ObjectDataSO;
class ShopItemContainer;
class ShopManager;
class Weapon;

class AutoplayShopper {
public:
    enum class Kind { Tap, Wait, Leave };
    struct Step {
        Kind kind = Kind::Leave;
        std::string button;
    };

    // Rerolls bought per visit at most, and every how many visits the ad is watched.
    static constexpr int maxRerollsPerVisit = 3;
    static constexpr int adEveryVisits = 3;

    void BeginVisit();
    // The next thing to do on the shop screen.
    Step Next(const engine::Scene& scene);
    // The tap of step went through: count it.
    void Tapped(const std::string& button);
    // A planned tap found no button: leave the rest of this visit alone.
    void GiveUp();

    // "19 shop visit(s) (19 shopped in, 15 with a purchase), 31 purchase(s), 2 merge(s), ..."
    std::string Summary() const;
    int visits() const { return visits_; }
    int visitsWithPurchase() const { return visitsWithPurchase_; }
    // Visits in which it bought, merged, recycled, locked, rerolled or watched the ad.
    int visitsShopped() const { return visitsShopped_; }
    int purchases() const { return purchases_; }
    int merges() const { return merges_; }
    int rerolls() const { return rerolls_; }
    int recycles() const { return recycles_; }

    // The player's weapon slots (nullptr for an empty one); empty without a player.
    static std::vector<Weapon*> Carried();

private:
    Step MergeStep();
    Step RecycleStep(const ShopManager& shop);
    Step BuyStep(const ShopManager& shop);
    Step LockStep(const ShopManager& shop);
    Step RerollStep(const ShopManager& shop);
    Step AdStep(const engine::Scene& scene);
    Step CloseInventory(const engine::Scene& scene);
    // Opens the inventory, taps the planned entry, then the action button once the info is in.
    Step PlannedStep(const engine::Scene& scene);
    // How much an offer is worth buying now; 0 when it is not.
    int Worth(const ShopItemContainer& card) const;
    // The sum of an object's stat values.
    static int NetGain(const ObjectDataSO& object);
    static int FreeSlots();

    int visits_ = 0;
    int visitsWithPurchase_ = 0;
    bool boughtThisVisit_ = false;
    int visitsShopped_ = 0;
    bool shoppedThisVisit_ = false;
    int purchases_ = 0;
    int merges_ = 0;
    int rerolls_ = 0;
    int recycles_ = 0;
    int ads_ = 0;
    int rerollsThisVisit_ = 0;
    bool adWatchedThisVisit_ = false;
    bool adShowing_ = false;
    int mergeEntry_ = 0;       // inventory entry (1-based) to merge; 0 when none
    int recycleEntry_ = 0;     // inventory entry (1-based) to recycle; 0 when none
    bool infoOpened_ = false;  // the planned entry has been tapped
    bool recycledThisVisit_ = false;
    bool lockedThisVisit_ = false;
    bool givenUp_ = false;
    int adWaitFrames_ = 0;
};
