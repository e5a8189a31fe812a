/*
 * Runs the level-up step as a chain of clicks, with no per-frame update. Entering the
 * WAVETRANSITION state calls TryOpenChest, which either opens one collected chest or, when none is
 * left, offers the bonus cards. Taking or recycling a chest's object leads back to TryOpenChest,
 * so the chests are worked off one by one before the bonuses appear. Choosing a bonus ends the
 * step by telling GameManager. The chest count is the state that links these calls, and it grows
 * whenever a chest is collected.
 */
#include "game/levelup/WaveTransitionManager.h"

#include <charconv>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/content/ResourcesManager.h"
#include "game/drops/Chest.h"
#include "game/drops/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/levelup/ChestObjectContainer.h"
#include "game/levelup/UpgradeContainer.h"
#include "game/player/PlayerObjects.h"
#include "game/player/PlayerStatsManager.h"
#include "game/stats/Enums.h"
#include "game/stats/ObjectDataSO.h"
#include "game/utilities/Singleton.h"
#include "game/utilities/TransformExtensions.h"

namespace {

// The shortest text that reads back as the same float: 3 -> "3", 2.5 -> "2.5".
std::string GeneralFormat(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // std::to_chars writes no terminating zero, so the end of the text has to come from
    // result.ptr.
    return std::string(buffer, result.ptr);
}

// Two decimals: 1.5 -> "1.50".
std::string FixedTwoDecimals(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

// "+", the amount, then the suffix: "+3%", "+1.25x".
std::string CardText(const std::string& amount, const char* suffix = "") {
    std::string text = "+";
    text += amount;
    text += suffix;
    return text;
}

}  // namespace

void WaveTransitionManager::Awake() {
    // A duplicate goes at the end of the frame and must not count chests until then.
    if (!singleton::Claim(instance, *this)) return;
    // The listener holds a plain this, so OnDestroy must disconnect it before the manager is gone.
    chestConnection_ = Chest::onCollected.Connect([this] { ChestCollectedCallback(); });
}

void WaveTransitionManager::OnDestroy() {
    chestConnection_.Disconnect();
    singleton::Release(instance, *this);
}

void WaveTransitionManager::GameStateChangedCallback(GameState gameState) {
    if (gameState == GameState::WAVETRANSITION) TryOpenChest();
}

// One step of the chain. The old chest card is cleared first, so it is gone whether another chest
// or the bonus row follows. With two chests collected, three calls show a card, a second card and
// then the bonuses.
void WaveTransitionManager::TryOpenChest() {
    if (chestContainerParent) TransformExtensions::Clear(*chestContainerParent);
    if (chestsCollected_ >= 1) {
        ShowObject();
    } else {
        ConfigureUpgradeContainers();
    }
}

void WaveTransitionManager::ShowObject() {
    // The chest is counted as opened before anything can go wrong. The early exits below call
    // TryOpenChest again, and only the falling count ends that recursion: three chests with no
    // objects to hold give three warnings, then the bonus cards.
    --chestsCollected_;
    if (upgradeContainersParent) upgradeContainersParent->SetActive(false);

    const auto& objects = ResourcesManager::Objects();
    if (objects.empty()) {
        engine::Log::Warning("There is no object a chest could hold, the chest stays empty");
        TryOpenChest();
        return;
    }
    // The index relies on the integer Range leaving out its upper bound, as size() itself would be
    // past the end.
    const ObjectDataSO* object =
        objects[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(objects.size())))];

    // The card is the only way on from here (its two buttons), so a chest is never opened
    // without one.
    if (!chestContainerPrefab || !chestContainerParent) {
        engine::Log::Error("The chest card or its place is missing, the chest is skipped");
        TryOpenChest();
        return;
    }
    ChestObjectContainer& card = scene().Instantiate(chestContainerPrefab, chestContainerParent.get());
    card.Configure(*object);
    // The listeners check this reference on each click and do nothing if the manager has been
    // destroyed. The object is captured as a plain pointer, so the loaded object data must outlive
    // the card.
    const engine::Ref<WaveTransitionManager> self(*this);
    if (engine::Button* take = card.TakeButton()) {
        take->onClick.AddListener([self, object] {
            if (self) self->TakeButtonCallback(*object);
        });
    }
    if (engine::Button* recycle = card.RecycleButton()) {
        recycle->onClick.AddListener([self, object] {
            if (self) self->RecyleButtonCallback(*object);
        });
    }
}

void WaveTransitionManager::TakeButtonCallback(const ObjectDataSO& objectToTake) {
    if (playerObjects) playerObjects->AddObject(objectToTake);
    // This clears the very card whose button is being handled, so it comes last. The object
    // belongs to the loaded data and not to the card.
    TryOpenChest();
}

void WaveTransitionManager::RecyleButtonCallback(const ObjectDataSO& objectToRecycle) {
    // The coins are paid before the event is raised, so its listeners already see the new balance.
    if (CurrencyManager::instance) CurrencyManager::instance->AddCurrency(objectToRecycle.RecyclePrice());
    onChestObjectRecycled.Invoke();
    TryOpenChest();
}

void WaveTransitionManager::ConfigureUpgradeContainers() {
    if (upgradeContainersParent) upgradeContainersParent->SetActive(true);
    const engine::Ref<WaveTransitionManager> self(*this);
    for (const auto& card : upgradeContainers) {
        if (!card) continue;
        // Each card draws on its own: two cards may offer the same stat.
        const Stat stat =
            kAllStats[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kAllStats.size())))];
        std::string buttonString;
        std::function<void()> action = GetActionToPerform(stat, buttonString);
        card->Configure(ResourcesManager::GetStatIcon(stat), Enums::FormatStatName(stat), buttonString);

        engine::Button* button = card->Button();
        if (!button) continue;
        // The cards are reused for every offer. Without this, a tap would also apply the bonuses
        // of earlier offers and finish the step more than once.
        button->onClick.RemoveAllListeners();
        // The stat is added by the first listener and the step finished by the second;
        // onBonusChosen promises that order to its own listeners.
        button->onClick.AddListener(std::move(action));
        button->onClick.AddListener([self] {
            if (self) self->BonusSelectedCallback();
        });
    }
}

std::function<void()> WaveTransitionManager::GetActionToPerform(Stat stat, std::string& buttonString) {
    float amount = 0.f;
    switch (stat) {
        case Stat::CriticalPercent:
            // A fractional draw, shown with two decimals: 1.2537 reads "+1.25x".
            amount = engine::Random::Range(1.f, 2.f);
            buttonString = CardText(FixedTwoDecimals(amount), "x");
            break;
        case Stat::MaxHealth:
            // With the upper bound left out, this gives whole amounts from 1 to 4, and the default
            // case below gives 1 to 9.
            amount = static_cast<float>(engine::Random::Range(1, 5));
            buttonString = CardText(GeneralFormat(amount));
            break;
        case Stat::Range:
            amount = engine::Random::Range(1.f, 5.f);
            buttonString = CardText(GeneralFormat(amount));
            break;
        default:
            amount = static_cast<float>(engine::Random::Range(1, 10));
            buttonString = CardText(GeneralFormat(amount), "%");
            break;
    }
    if (stat == Stat::MoveSpeed)
        engine::Log::Info("Let's add " + GeneralFormat(amount) + " to the Move Speed");

    // Exactly the amount on the card goes into the bonus, whatever its suffix says.
    const engine::Ref<PlayerStatsManager> stats = playerStatsManager;
    // Everything is captured by value because the function runs at a later click, when the locals
    // here are gone.
    return [stats, stat, amount] {
        if (stats) stats->AddPlayerStat(stat, amount);
    };
}

void WaveTransitionManager::BonusSelectedCallback() {
    onBonusChosen.Invoke();
    if (GameManager::instance) GameManager::instance->WaveCompletedCallback();
}

void WaveTransitionManager::ChestCollectedCallback() {
    ++chestsCollected_;
    engine::Log::Info("We now have " + std::to_string(chestsCollected_) + " chests");
}
