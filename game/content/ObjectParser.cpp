#include "game/content/ObjectParser.h"

#include "game/content/ContentRules.h"

namespace {

using Bounds = JsonFields::Bounds;

std::vector<StatData> ParseStatDatas(JsonFields& fields) {
    std::vector<StatData> statDatas;
    std::optional<std::vector<JsonFields>> items = fields.ObjectList("statDatas");
    if (!items) return statDatas;
    std::vector<std::pair<Stat, std::string>> seen;
    for (JsonFields& item : *items) {
        const std::optional<Stat> stat = ContentRules::ReadStat(item, "stat");
        const std::optional<float> value = item.Number("value");
        item.RejectUnknown();
        if (stat && ContentRules::CheckUniqueStat(item, "stat", *stat, seen) && value) {
            statDatas.push_back({*stat, *value});
        }
    }
    return statDatas;
}

}  // namespace

std::optional<ObjectDataSO::Authored> ObjectParser::Parse(JsonFields& fields) {
    ObjectDataSO::Authored authored;
    authored.Name = fields.String("Name").value_or("");
    authored.Icon = fields.Sprite("Icon").value_or("");
    const std::optional<int32_t> price = fields.Integer("Price", Bounds::AtLeast(0));
    const std::optional<int32_t> recycle = fields.Integer("RecyclePrice", Bounds::AtLeast(0));
    if (price && recycle) ContentRules::CheckRecyclePrice(fields, *recycle, *price);
    authored.Price = price.value_or(0);
    authored.RecyclePrice = recycle.value_or(0);
    authored.Rarity = fields.Integer("Rarity", Bounds::AtLeast(0)).value_or(0);
    authored.statDatas = ParseStatDatas(fields);
    return authored;
}
