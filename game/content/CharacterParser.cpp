/*
 * Turns a character file's fields into CharacterDataSO::Authored. A failed read is replaced by an
 * empty or zero value so that the remaining fields are still checked; the caller must therefore
 * look at the problems before using the result.
 */
#include "game/content/CharacterParser.h"

#include <cctype>

namespace {

// At -100 % the weapons' delay (and the player's speed) would divide by zero or stop; above
// +1000 % they outrun the physics step.
ContentFields::Bounds StatBounds(Stat stat) {
    if (stat == Stat::AttackSpeed || stat == Stat::MoveSpeed)
        return ContentFields::Bounds::AboveUpTo(-100, 1000);
    return ContentFields::Bounds::Any();
}

}  // namespace

std::string CharacterParser::FieldName(Stat stat) {
    std::string name = ToString(stat);
    // AttackSpeed becomes "attackSpeed".
    if (!name.empty())
        name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    return name;
}

std::optional<CharacterDataSO::Authored> CharacterParser::Parse(ContentFields& fields) {
    CharacterDataSO::Authored authored;
    authored.Name = fields.String("Name").value_or("");
    authored.Sprite = fields.Sprite("Sprite").value_or("");
    authored.PurchasePrice = fields.Integer("PurchasePrice", ContentFields::Bounds::AtLeast(0)).value_or(0);
    for (const Stat stat : kAllStats) {
        // FieldOf gives a pointer to member, so one loop fills the field of each stat.
        authored.*CharacterDataSO::FieldOf(stat) =
            fields.Number(FieldName(stat), StatBounds(stat)).value_or(0.f);
    }
    return authored;
}
