#pragma once
// LocalFullScreenAd: a house ad over the whole screen, above everything: a dimmed backdrop
// that catches every tap, the creative (a tap opens its web page) and a close button
// (AdCloseButton). What interstitials and rewarded ads of the local network share; a rewarded
// ad adds a countdown (countdownSeconds) and what happens when it ends.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "game/ads/AdScreen.h"
#include "game/ads/AdScreenBuilder.h"
#include "game/ads/LocalAdContext.h"

template <class Base>
class LocalFullScreenAd : public Base, public std::enable_shared_from_this<LocalFullScreenAd<Base>> {
public:
    explicit LocalFullScreenAd(LocalAdContext context) : context_(std::move(context)) {}

    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Destroy() override {
        destroyed_ = true;
        RemoveScreen();
    }
    std::string GetResponseInfo() const override { return context_.ResponseInfo(); }
    bool isDestroyed() const { return destroyed_; }
    bool isOnScreen() const { return static_cast<bool>(screen_); }

protected:
    // Puts the ad on screen; false (after a failed event) when it was shown already.
    bool Open(float countdownSeconds);
    // The rewarded ad's countdown ended.
    virtual void CountdownFinished() {}
    const LocalAdContext& context() const { return context_; }
    std::shared_ptr<LocalFullScreenAd> self() { return this->shared_from_this(); }

private:
    void Close();
    void CreativeClicked();
    void RemoveScreen();

    LocalAdContext context_;
    bool shown_ = false;
    bool destroyed_ = false;
    engine::Ref<engine::GameObject> screen_;
};

template <class Base>
bool LocalFullScreenAd<Base>::Open(float countdownSeconds) {
    if (!CanShowAd()) {
        const engine::AdError error{1,
                                    destroyed_ ? "The ad was destroyed." : "The ad has already been shown."};
        LocalAdContext::Raise(
            self(), [error](LocalFullScreenAd& ad) { ad.onAdFullScreenContentFailed.Invoke(error); });
        return false;
    }
    shown_ = true;
    std::weak_ptr<LocalFullScreenAd> weak = self();
    AdScreen& screen = AdScreenBuilder::Build(
        context_, countdownSeconds,
        [weak] {
            if (auto ad = weak.lock()) ad->Close();
        },
        [weak] {
            if (auto ad = weak.lock()) ad->CreativeClicked();
        });
    screen.onCountdownFinished = [weak] {
        if (auto ad = weak.lock()) ad->CountdownFinished();
    };
    screen_ = engine::Ref<engine::GameObject>(&screen.gameObject());
    const engine::AdValue value = context_.PaidValue();
    LocalAdContext::Raise(self(), [value](LocalFullScreenAd& ad) {
        ad.onAdFullScreenContentOpened.Invoke();
        ad.onAdImpressionRecorded.Invoke();
        ad.onAdPaid.Invoke(value);
    });
    return true;
}

template <class Base>
void LocalFullScreenAd<Base>::Close() {
    RemoveScreen();
    LocalAdContext::Raise(self(), [](LocalFullScreenAd& ad) { ad.onAdFullScreenContentClosed.Invoke(); });
}

template <class Base>
void LocalFullScreenAd<Base>::CreativeClicked() {
    engine::Application::OpenURL(context_.creative.url);
    LocalAdContext::Raise(self(), [](LocalFullScreenAd& ad) { ad.onAdClicked.Invoke(); });
}

template <class Base>
void LocalFullScreenAd<Base>::RemoveScreen() {
    engine::Engine* engine = engine::Engine::current();
    if (screen_ && engine) engine->scene().Destroy(*screen_);
    screen_.reset();
}
