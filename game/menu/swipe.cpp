/*
 * Snaps a scrollbar-driven row to one of its children, enlarges that child and sets the play
 * button and lock overlays to match. scroll_pos_ decides which child is centred: it follows the
 * bar while the pointer is held, and a clicked button sets it directly. Once the pointer is up,
 * the bar is pulled toward the chosen child's position. Update rebuilds pos_ from the child count
 * before anything reads it that frame.
 */
#include "game/menu/swipe.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Input.h"
#include "engine/ui/Scrollbar.h"

namespace {
constexpr float kClickTransitionSeconds = 1.f;
constexpr float kSnapShare = 0.1f;
const engine::Vector3 kCentredScale{1.f, 1.f, 0.f};
const engine::Vector3 kSideScale{0.8f, 0.8f, 0.f};
}  // namespace

void swipe::Update() {
    const int count = transform().childCount();
    // A single item would make the division below one by zero.
    if (count < 2) return;
    const float distance = 1.f / static_cast<float>(count - 1);
    // Positions spread evenly over the bar's 0..1: five items give 0, 0.25, 0.5, 0.75 and 1. Each
    // owns half a distance either side, so 0.3 belongs to item 1 (0.125 to 0.375).
    pos_.assign(static_cast<size_t>(count), 0.f);
    for (int i = 0; i < count; ++i) pos_[static_cast<size_t>(i)] = distance * static_cast<float>(i);

    if (runIt_) {
        GecisiDuzenle(distance, pos_, takeTheBtn_.get());
        time_ += engine::Time::deltaTime();
        if (time_ > kClickTransitionSeconds) {
            time_ = 0.f;
            runIt_ = false;
        }
    }

    auto* bar = scrollbar ? scrollbar->GetComponent<engine::Scrollbar>() : nullptr;
    if (engine::Input::pointerHeld()) {
        if (bar) scroll_pos_ = bar->value();
    } else if (const int item = ItemAt(distance / 2.f); item >= 0) {
        PullScrollbar(pos_[static_cast<size_t>(item)], kSnapShare);
    }

    // Exactly on the edge between two windows nothing is centred, and nothing changes.
    const int centred = ItemAt(distance / 2.f);
    if (centred < 0) return;
    ScaleItems(centred);
    ShowLocks(centred);
}

void swipe::WhichBtnClicked(engine::Button& btn) {
    // The name is a temporary mark by which the loop finds the button's index among its siblings.
    // GecisiDuzenle takes it back on the next Update; left in place, it would match again on a
    // later press.
    btn.gameObject().SetName("clicked");
    engine::Transform* items = btn.transform().parent();
    if (!items) return;
    for (int i = 0; i < items->childCount(); ++i) {
        if (items->GetChild(i)->gameObject().name() != "clicked") continue;
        btnNumber_ = i;
        takeTheBtn_ = btn;
        time_ = 0.f;
        // Before the first Update pos_ is empty, and scroll_pos_ then stays as it is.
        if (i < static_cast<int>(pos_.size())) scroll_pos_ = pos_[static_cast<size_t>(i)];
        runIt_ = true;
    }
}

void swipe::GecisiDuzenle(float distance, const std::vector<float>& pos, engine::Button* btn) {
    const float fraction = engine::Mathf::Clamp01(engine::Time::deltaTime());
    for (float position : pos) {
        if (scroll_pos_ < position + distance * 0.5f && scroll_pos_ > position - distance * 0.5f &&
            btnNumber_ < static_cast<int>(pos.size())) {
            PullScrollbar(pos[static_cast<size_t>(btnNumber_)], fraction);
        }
    }
    if (btn) btn->gameObject().SetName(".");
}

void swipe::PullScrollbar(float target, float fraction) const {
    auto* bar = scrollbar ? scrollbar->GetComponent<engine::Scrollbar>() : nullptr;
    if (bar) bar->SetValue(bar->value() + (target - bar->value()) * fraction);
}

int swipe::ItemAt(float halfWindow) const {
    for (size_t i = 0; i < pos_.size(); ++i) {
        if (scroll_pos_ < pos_[i] + halfWindow && scroll_pos_ > pos_[i] - halfWindow)
            return static_cast<int>(i);
    }
    return -1;
}

void swipe::ScaleItems(int centred) {
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::Transform& item = *transform().GetChild(i);
        const engine::Vector3 target = i == centred ? kCentredScale : kSideScale;
        // Covers a tenth of the remaining way per frame: from 0.8 toward 1 it goes 0.82, 0.838 and
        // so on.
        item.SetLocalScale(engine::Mathf::Lerp(item.localScale(), target, kSnapShare));
    }
}

void swipe::ShowLocks(int centred) {
    if (PlayBtn) PlayBtn->interactable = centred == 0;
    // lockBtn runs parallel to the children; an item past its end or with an empty entry has no
    // overlay to change.
    const size_t overlay = static_cast<size_t>(centred);
    if (overlay >= lockBtn.size() || !lockBtn[overlay]) return;
    // The first item's overlay goes when it is centred; another's comes and stays.
    lockBtn[overlay]->SetActive(centred != 0);
}
