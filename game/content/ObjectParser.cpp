/*
 * Turns an object file's fields into the authored struct, with fallbacks where a read fails so
 * that later fields are still read. Its stat list is built entry by entry, leaving out entries
 * that are incomplete or repeat a stat.
 */
#include "game/content/ObjectParser.h"

#include "game/content/ContentRules.h"

namespace {

using Bounds = ContentFields::Bounds;

std::vector<StatData> ParseStatDatas(ContentFields& fields) {
    std::vector<StatData> statDatas;
    std::optional<std::vector<ContentFields>> items = fields.ObjectList("statDatas", 64);
    if (!items) return statDatas;
    std::vector<std::pair<Stat, std::string>> seen;
    for (ContentFields& item : *items) {
        const std::optional<Stat> stat = ContentRules::ReadStat(item, "stat");
        // Stat and value are both read before either is judged, so an entry with two faults has
        // both looked at.
        const std::optional<float> value = item.Number("value");
        item.RejectUnknown();
        // The duplicate check stands before the value test, so a stat still goes through it when
        // its value is bad.
        if (stat && ContentRules::CheckUniqueStat(item, "stat", *stat, seen) && value) {
            statDatas.push_back({*stat, *value});
        }
    }
    return statDatas;
}

}  // namespace

std::optional<ObjectDataSO::Authored> ObjectParser::Parse(ContentFields& fields) {
    ObjectDataSO::Authored authored;
    authored.Name = fields.String("Name").value_or("");
    authored.Icon = fields.Sprite("Icon").value_or("");
    ContentRules::ReadPrices(fields, "Price", authored.Price, authored.RecyclePrice);
    authored.Rarity = fields.Integer("Rarity", Bounds::AtLeast(0)).value_or(0);
    authored.statDatas = ParseStatDatas(fields);
    return authored;
}
