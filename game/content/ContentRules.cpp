/*
 * Holds checks that several content parsers can share: prices, stat names and the wording for
 * unknown templates. The readers take values through ContentFields and report there, so a parser
 * can go on to its next field after a bad one. Messages about unknown names list the accepted
 * ones.
 */
#include "game/content/ContentRules.h"

std::string ContentRules::UnknownTemplate(const std::string& name, const std::vector<std::string>& known) {
    std::string list;
    for (const std::string& k : known) list += (list.empty() ? "" : ", ") + k;
    return "unknown template \"" + name + "\" (known: " + list + ")";
}

void ContentRules::ReadPrices(ContentFields& fields, std::string_view priceKey, int32_t& price,
                              int32_t& recyclePrice) {
    // Both prices are read before either is judged, so one bad price does not hide a problem with
    // the other.
    const std::optional<int32_t> purchase = fields.Integer(priceKey, ContentFields::Bounds::AtLeast(0));
    const std::optional<int32_t> recycle = fields.Integer("RecyclePrice", ContentFields::Bounds::AtLeast(0));
    // Comparing needs two real values. Equal prices pass; a purchase price of 50 with a recycle
    // price of 60 is reported.
    if (purchase && recycle) {
        fields.Check(*recycle <= *purchase, "RecyclePrice",
                     "must not exceed the purchase price " + std::to_string(*purchase) + ", got " +
                         std::to_string(*recycle));
    }
    // A price that could not be read becomes 0, so the outputs are set in either case.
    price = purchase.value_or(0);
    recyclePrice = recycle.value_or(0);
}

std::optional<Stat> ContentRules::ReadStat(ContentFields& fields, std::string_view key) {
    const std::optional<std::string> name = fields.String(key);
    if (!name) return std::nullopt;
    const std::optional<Stat> stat = ParseStat(*name);
    if (!stat) {
        std::string list;
        for (const Stat known : kAllStats) list += (list.empty() ? "" : ", ") + ToString(known);
        fields.Problem(key, "unknown stat \"" + *name + "\" (known: " + list + ")");
    }
    return stat;
}

// The caller owns seen and passes the same list for each stat of one group. A repeated stat is not
// added, so a third mention still points at the first place.
bool ContentRules::CheckUniqueStat(const ContentFields& fields, std::string_view key, Stat stat,
                                   std::vector<std::pair<Stat, std::string>>& seen) {
    for (const auto& [other, where] : seen) {
        if (other == stat) {
            fields.Problem(key, ToString(stat) + " is listed twice (first at " + where + ")");
            return false;
        }
    }
    seen.emplace_back(stat, fields.PathOf(key));
    return true;
}
