#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class T, class Call>
void ForEachEnabled(const GameObject& object, Call call) {
    for (const auto& component : object.components()) {
        auto* typed = dynamic_cast<T*>(component.get());
        if (typed && typed->enabled()) call(*typed);
    }
}

void CalculateUpwards(Transform& node) {
    if (!node.gameObject().activeInHierarchy()) return;
    for (Transform* child : node.children()) CalculateUpwards(*child);
    ForEachEnabled<LayoutGroup>(node.gameObject(), [](LayoutGroup& g) { g.CalculateLayout(); });
    ForEachEnabled<ContentSizeFitter>(node.gameObject(), [](ContentSizeFitter& f) { f.Fit(); });
}

void PlaceDownwards(Transform& node) {
    if (!node.gameObject().activeInHierarchy()) return;
    ForEachEnabled<LayoutGroup>(node.gameObject(), [](LayoutGroup& g) { g.SetLayout(); });
    for (Transform* child : node.children()) PlaceDownwards(*child);
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    CalculateUpwards(root);
    PlaceDownwards(root);
}

}  // namespace engine
