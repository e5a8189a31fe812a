/*
 * Loads, places and removes one banner. A load schedules its answer, and a successful one builds a
 * canvas with the strip on it and then raises the events. Visibility and position are plain state
 * that may change before a strip exists; Place applies both to the strip once there is one.
 * Destroy is final: later loads return at once and pending answers are dropped. The banner must be
 * owned by a shared_ptr, since its callbacks are built from shared_from_this.
 */
#include "game/ads/LocalBannerView.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "game/ads/AdCreativeView.h"
#include "game/ads/LocalAdCanvas.h"
#include "game/widgets/UiFactory.h"

LocalBannerView::LocalBannerView(LocalAdContext context, engine::AdPosition position)
    : context_(std::move(context)), position_(position) {}

void LocalBannerView::LoadAd(const engine::AdRequest& /*request*/) {
    if (destroyed_) return;
    const AdsData& settings = *context_.settings;
    // Weak, so a pending answer does not keep alive a banner that its owner has let go.
    std::weak_ptr<LocalBannerView> weak = shared_from_this();
    switch (settings.mode) {
        case AdsServeMode::Serve:
            engine::AdsSystem::Current()->PostAfter(settings.loadSeconds, [weak] {
                if (auto banner = weak.lock(); banner && !banner->destroyed_) banner->Loaded();
            });
            break;
        case AdsServeMode::Fail:
            engine::AdsSystem::Current()->PostAfter(settings.loadSeconds, [weak] {
                if (auto banner = weak.lock(); banner && !banner->destroyed_) {
                    banner->onBannerAdLoadFailed.Invoke(
                        engine::AdError{3, "No fill: the local ad network is set to fail every load"});
                }
            });
            break;
        case AdsServeMode::Never: break;  // the answer never comes
    }
}

void LocalBannerView::Loaded() {
    // A repeated load replaces the strip. Without this the earlier canvas, which survives scene
    // loads, would stay on screen with strip_ no longer pointing to it.
    RemoveStrip();
    engine::Scene& scene = engine::Engine::current()->scene();
    UiFactory ui(scene);
    engine::RectTransform& canvas = LocalAdCanvas::Make(scene, "Ad Banner", LocalAdCanvas::kBannerOrder);
    engine::RectTransform& strip = ui.Rect("AdBanner", canvas, {0.5f, 0.f}, {0.f, 0.f}, kSize);
    std::weak_ptr<LocalBannerView> weak = shared_from_this();
    AdCreativeView::Build(ui, strip, context_.creative, kSize, kButtonName, [weak] {
        if (auto banner = weak.lock()) banner->Clicked();
    });
    if (context_.testUnit) AdCreativeView::AddTestBadge(ui, strip, {1.f, 1.f}, 24.f);
    // Refers to the canvas object, not the strip under it, so hiding or destroying it takes the
    // whole ad along.
    strip_ = engine::Ref<engine::GameObject>(&canvas.gameObject());
    loaded_ = true;
    // Applies any Show, Hide or SetPosition made while the load was pending.
    Place();
    onBannerAdLoaded.Invoke();
    const engine::AdValue value = context_.PaidValue();
    // Posted separately from the loaded event, so a listener that destroys the banner on loading
    // gets no impression or payment.
    LocalAdContext::Raise(shared_from_this(), [value](LocalBannerView& banner) {
        banner.onAdImpressionRecorded.Invoke();
        banner.onAdPaid.Invoke(value);
    });
}

void LocalBannerView::Place() {
    if (!strip_) return;
    strip_->SetActive(visible_);
    auto* canvas = strip_->GetComponent<engine::RectTransform>();
    if (!canvas || canvas->childCount() == 0) return;
    auto* strip = dynamic_cast<engine::RectTransform*>(canvas->GetChild(0));
    if (!strip) return;
    // Anchor and pivot share one point, which keeps the strip inside the screen edge: {0.5, 1}
    // puts its top edge on the screen's top, {0.5, 0} its bottom edge on the bottom.
    const engine::Vector2 anchor{0.5f, position_ == engine::AdPosition::Top ? 1.f : 0.f};
    strip->SetAnchors(anchor, anchor);
    strip->SetPivot(anchor);
    strip->SetAnchoredPosition({0.f, 0.f});
}

void LocalBannerView::Show() {
    visible_ = true;
    Place();
}

void LocalBannerView::Hide() {
    visible_ = false;
    Place();
}

void LocalBannerView::SetPosition(engine::AdPosition position) {
    position_ = position;
    Place();
}

void LocalBannerView::Destroy() {
    destroyed_ = true;
    RemoveStrip();
}

std::string LocalBannerView::GetResponseInfo() const { return loaded_ ? context_.ResponseInfo() : ""; }

void LocalBannerView::Clicked() {
    // The web page is the banner's full-screen content: it opens and the player comes back.
    LocalAdContext::Raise(shared_from_this(), [url = context_.creative.url](LocalBannerView& banner) {
        banner.onAdClicked.Invoke();
        banner.onAdFullScreenContentOpened.Invoke();
        engine::Application::OpenURL(url);
        banner.onAdFullScreenContentClosed.Invoke();
    });
}

void LocalBannerView::RemoveStrip() {
    engine::Engine* engine = engine::Engine::current();
    // With no current engine there is no scene to destroy the object in, so only the reference is
    // dropped.
    if (strip_ && engine) engine->scene().Destroy(*strip_);
    strip_.reset();
}
