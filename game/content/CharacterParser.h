#pragma once
// Reads a character file (content/Data/Characters/*.json).
#include <optional>

#include "game/content/ContentFields.h"
#include "game/stats/CharacterDataSO.h"

class CharacterParser {
public:
    CharacterParser() = delete;

    // Fields: Name, Sprite, PurchasePrice (>= 0) and the twelve stats by their field names
    // ("attack", "attackSpeed", ... "lifeSteal"). AttackSpeed and MoveSpeed above -100.
    static std::optional<CharacterDataSO::Authored> Parse(ContentFields& fields);
    // The field name of a stat: its enumeration name with a lower-case first letter.
    static std::string FieldName(Stat stat);
};
