/*
 * Builds the stat icon table in two passes: the first reads the listed items and notes the stats
 * seen, the second reports each stat that no item named.
 */
#include "game/content/StatIconParser.h"

#include <algorithm>

#include "game/content/ContentRules.h"

std::optional<StatIconDataSO> StatIconParser::Parse(ContentFields& fields) {
    std::optional<std::vector<ContentFields>> items = fields.ObjectList("StatIcons", 64);
    if (!items) return std::nullopt;
    std::vector<StatIcon> icons;
    std::vector<std::pair<Stat, std::string>> seen;
    for (ContentFields& item : *items) {
        const std::optional<Stat> stat = ContentRules::ReadStat(item, "stat");
        const std::optional<std::string> icon = item.Sprite("icon");
        item.RejectUnknown();
        // The stat is noted in seen before the icon is tested, so a bad icon does not also count
        // as a missing stat.
        if (stat && ContentRules::CheckUniqueStat(item, "stat", *stat, seen) && icon) {
            icons.push_back({*stat, *icon});
        }
    }
    for (const Stat stat : kAllStats) {
        const bool listed =
            std::any_of(seen.begin(), seen.end(), [stat](const auto& entry) { return entry.first == stat; });
        fields.Check(listed, "StatIcons", "no icon for stat " + ToString(stat));
    }
    return StatIconDataSO(std::move(icons));
}
