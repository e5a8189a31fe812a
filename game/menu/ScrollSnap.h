#pragma once
// Brings a dragged row to rest with its nearest element in the middle: once a drag has
// ended, every frame the content glides (snapSpeed: the share of the way per second) toward
// the x that puts the element nearest the middle there. Nothing snaps before the player has
// dragged the row once, so the row may start wherever it was laid out.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class ScrollSnap : public engine::Component,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    // Authored: the row whose children are the elements, its scroll view, and the speed.
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ScrollRect> scrollRect;
    float snapSpeed = 10.f;

    bool IsDragging() const { return isDragging_; }

    void Update() override;
    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

private:
    void SnapToClosestElement();
    // The content x that centres the element nearest the middle (0 without elements).
    float TargetX() const;

    bool isDragging_ = true;
};
