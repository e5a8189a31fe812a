#pragma once
// LayoutRebuilder: the layout pass over a UI tree. From the leaves up, every layout group
// works out the sizes it wants and every ContentSizeFitter sizes its object; then, from the
// root down, every layout group places its children. Inactive objects are skipped.
// Canvas runs it each frame; call it directly to read a layout within the same frame.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);
};

}  // namespace engine
