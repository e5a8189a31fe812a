#include "game/content/PlayerParser.h"

std::optional<PlayerData> PlayerParser::Parse(ContentFields& fields) {
    using Bounds = ContentFields::Bounds;
    PlayerData data;
    data.baseMaxHealth = fields.Integer("baseMaxHealth", Bounds::AtLeast(1)).value_or(1);
    data.baseMoveSpeed = fields.Number("baseMoveSpeed", Bounds::Above(0)).value_or(0.f);
    data.colliderRadius = fields.Number("colliderRadius", Bounds::Above(0)).value_or(0.f);
    return data;
}
