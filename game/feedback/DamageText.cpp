#include "game/feedback/DamageText.h"

#include "engine/render/Animator.h"
#include "engine/render/TextMesh.h"

void DamageText::Animate(const std::string& damage, bool isCriticalHit) {
    if (damageText) damageText->text = damage;
    // From the start even when a text is handed out again while its animator still stands
    // in the state.
    if (animator) animator->Play(animateState, 0.f);
    if (damageText) damageText->color = isCriticalHit ? criticalColor : normalColor;
}
