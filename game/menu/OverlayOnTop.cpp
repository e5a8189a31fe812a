/*
 * Moves its object to the end of the sibling list on enable.
 */
#include "game/menu/OverlayOnTop.h"

#include "engine/core/Transform.h"

void OverlayOnTop::OnEnable() { transform().SetAsLastSibling(); }
