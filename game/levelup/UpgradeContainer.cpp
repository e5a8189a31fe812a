/*
 * Fills a bonus card from the three strings it is given and hands out its button; a part that was
 * never wired is skipped and the rest still written.
 */
#include "game/levelup/UpgradeContainer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

engine::Button* UpgradeContainer::Button() const { return GetComponent<engine::Button>(); }

void UpgradeContainer::Configure(const std::string& icon, const std::string& upgradeName,
                                 const std::string& upgradeValue) {
    if (image) image->sprite = icon;
    if (upgradeNameText) upgradeNameText->text = upgradeName;
    if (upgradeValueText) upgradeValueText->text = upgradeValue;
}
