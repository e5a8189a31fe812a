#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Calls call(part) for every enabled part of the given kind on the node (copied first: a
// layout step may add components).
template <class T, class Call>
void ForEachEnabled(const RectTransform& node, UiBehaviour::Kind kind, Call call) {
    std::vector<UiBehaviour*> parts = node.uiParts();  // a snapshot, not a reference
    for (UiBehaviour* part : parts) {
        if (part->uiKind() == kind && part->enabled()) call(static_cast<T&>(*part));
    }
}

// Layout only runs through RectTransforms: a plain Transform ends the walk.
void CalculateUpwards(Transform& node) {
    auto* rect = dynamic_cast<RectTransform*>(&node);
    if (!rect || !node.gameObject().activeInHierarchy()) return;
    for (Transform* child : node.children()) CalculateUpwards(*child);
    ForEachEnabled<LayoutGroup>(*rect, UiBehaviour::Kind::LayoutGroup,
                                [](LayoutGroup& g) { g.CalculateLayout(); });
    ForEachEnabled<ContentSizeFitter>(*rect, UiBehaviour::Kind::SizeFitter,
                                      [](ContentSizeFitter& f) { f.Fit(); });
}

void PlaceDownwards(Transform& node) {
    auto* rect = dynamic_cast<RectTransform*>(&node);
    if (!rect || !node.gameObject().activeInHierarchy()) return;
    ForEachEnabled<LayoutGroup>(*rect, UiBehaviour::Kind::LayoutGroup, [](LayoutGroup& g) { g.SetLayout(); });
    for (Transform* child : node.children()) PlaceDownwards(*child);
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    CalculateUpwards(root);
    PlaceDownwards(root);
}

}  // namespace engine
