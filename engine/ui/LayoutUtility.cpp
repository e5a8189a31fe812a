/*
 * Answers what minimum, preferred or flexible size a child wants by trying its enabled parts in
 * order. The size calls go through SizeOf, which takes a LayoutElement's value if it is set and
 * otherwise asks FromContent. Group sizes are read as last stored, so the child's own
 * CalculateLayout must run before its parent asks.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

enum class Kind { Min, Preferred, Flexible };

template <class T>
const T* Enabled(const RectTransform& rect, UiBehaviour::Kind kind) {
    for (const UiBehaviour* part : rect.uiParts()) {
        if (part->uiKind() != kind || !part->enabled()) continue;
        // Text is looked up under the broader Graphic kind, so the cast passes over graphics of
        // another type.
        if (const auto* typed = dynamic_cast<const T*>(part)) return typed;
    }
    return nullptr;
}

float FromElement(const LayoutElement& e, Kind kind, int axis) {
    switch (kind) {
        case Kind::Min: return axis == 0 ? e.minWidth : e.minHeight;
        case Kind::Preferred: return axis == 0 ? e.preferredWidth : e.preferredHeight;
        case Kind::Flexible: return axis == 0 ? e.flexibleWidth : e.flexibleHeight;
    }
    return -1.f;
}

float FromContent(const RectTransform& rect, Kind kind, int axis) {
    // A group wins even when its size is 0; a Text on the same object is then not read.
    if (const LayoutGroup* group = Enabled<LayoutGroup>(rect, UiBehaviour::Kind::LayoutGroup)) {
        switch (kind) {
            case Kind::Min: return group->minSize(axis);
            case Kind::Preferred: return group->preferredSize(axis);
            case Kind::Flexible: return group->flexibleSize(axis);
        }
    }
    if (const Text* text = Enabled<Text>(rect, UiBehaviour::Kind::Graphic); text && kind == Kind::Preferred) {
        return axis == 0 ? text->preferredWidth() : text->preferredHeight();
    }
    return 0.f;
}

float SizeOf(const RectTransform& rect, Kind kind, int axis) {
    if (const LayoutElement* element = Enabled<LayoutElement>(rect, UiBehaviour::Kind::LayoutElement)) {
        const float value = FromElement(*element, kind, axis);
        // Zero counts as set: a preferredWidth of 0 hides a Text 80 wide, while -1 lets the 80
        // through.
        if (value >= 0.f) return value;
    }
    return FromContent(rect, kind, axis);
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return SizeOf(rect, Kind::Min, axis); }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return std::max(SizeOf(rect, Kind::Min, axis), SizeOf(rect, Kind::Preferred, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return SizeOf(rect, Kind::Flexible, axis);
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
    if (!rect.gameObject().activeInHierarchy()) return false;
    // A disabled LayoutElement is not found, so its ignoreLayout has no effect.
    const LayoutElement* element = Enabled<LayoutElement>(rect, UiBehaviour::Kind::LayoutElement);
    return !(element && element->ignoreLayout);
}

}  // namespace engine
