/*
 * Fills the player's values from three range-checked reads. A failed read leaves a fallback such
 * as 1 health, so the result always holds a value, even for a bad file.
 */
#include "game/content/PlayerParser.h"

#include "game/content/ContentRules.h"

std::optional<PlayerData> PlayerParser::Parse(ContentFields& fields) {
    using Bounds = ContentFields::Bounds;
    PlayerData data;
    data.baseMaxHealth = fields.Integer("baseMaxHealth", Bounds::Between(1, 10000)).value_or(1);
    data.baseMoveSpeed = fields.Number("baseMoveSpeed", Bounds::AboveUpTo(0, 20)).value_or(0.f);
    data.colliderRadius =
        fields.Number("colliderRadius", Bounds::AboveUpTo(0, ContentRules::kMaxBodyRadius)).value_or(0.f);
    return data;
}
