#pragma once
// A sideways carousel on the content object of a scroll view (its direct children are the
// items, in order). Every frame the items sit at evenly spaced positions of the scrollbar's
// 0..1 range; each owns the window half a spacing to either side. While the pointer is up
// the scrollbar closes 10 % of its gap to the item whose window holds the remembered scroll
// position; that item grows to full size while the others shrink to 0.8. Only the first
// item is open: centring another shows its lock overlay and disables the play button.
// Tapping an item (its button calls WhichBtnClicked with itself) centres it over a second.
// Needs at least two items.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class swipe : public engine::Component {
public:
    // Authored: one lock overlay per item, the object of the scrollbar that drives the
    // scroll, and the play button.
    std::vector<engine::Ref<engine::GameObject>> lockBtn;
    engine::Ref<engine::GameObject> scrollbar;
    engine::Ref<engine::Button> PlayBtn;

    void WhichBtnClicked(engine::Button& btn);

    void Update() override;

    const std::vector<float>& Positions() const { return pos_; }
    float ScrollPosition() const { return scroll_pos_; }

private:
    void GecisiDuzenle(float distance, const std::vector<float>& pos, engine::Button* btn);
    // Moves the scrollbar's value the fraction of the way toward target.
    void PullScrollbar(float target, float fraction) const;
    // The item whose window (half-width halfWindow) holds the scroll position, or -1.
    int ItemAt(float halfWindow) const;
    void ScaleItems(int centred);
    void ShowLocks(int centred);

    std::vector<float> pos_;
    float scroll_pos_ = 0.f;
    bool runIt_ = false;
    float time_ = 0.f;
    engine::Ref<engine::Button> takeTheBtn_;
    int btnNumber_ = 0;
};
