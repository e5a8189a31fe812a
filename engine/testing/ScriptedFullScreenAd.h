#pragma once
// ScriptedFullScreenAd: the part of the scripted ads that interstitials and rewarded ads
// share. A test drives it (Close, FailNextShow, PayAndCount); every event it raises goes
// through the engine's AdsSystem, so it arrives in a later frame, as from a real network.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/ads/AdsSystem.h"

namespace engine::testing {

template <class Base>
class ScriptedFullScreenAd : public Base, public std::enable_shared_from_this<ScriptedFullScreenAd<Base>> {
public:
    explicit ScriptedFullScreenAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Destroy() override { destroyed_ = true; }
    std::string GetResponseInfo() const override { return "scripted ad for " + adUnitId_; }

    const std::string& adUnitId() const { return adUnitId_; }
    bool wasShown() const { return shown_; }
    bool isDestroyed() const { return destroyed_; }

    // The next Show fails with this error instead of opening.
    void FailNextShow(AdError error) { failNextShow_ = std::move(error); }
    // The player closes the ad.
    void Close() {
        Raise([](Base& ad) { ad.onAdFullScreenContentClosed.Invoke(); });
    }
    // The ad is seen and earns value; the player taps it.
    void PayAndCount(AdValue value) {
        Raise([value](Base& ad) {
            ad.onAdImpressionRecorded.Invoke();
            ad.onAdPaid.Invoke(value);
        });
    }
    void Click() {
        Raise([](Base& ad) { ad.onAdClicked.Invoke(); });
    }

protected:
    // Opens the ad (or fails, when asked to or when it cannot be shown); true when it opened.
    bool Open() {
        if (failNextShow_ || !CanShowAd()) {
            AdError error = failNextShow_.value_or(AdError{1, "The ad has already been shown or destroyed."});
            failNextShow_.reset();
            Raise([error](Base& ad) { ad.onAdFullScreenContentFailed.Invoke(error); });
            return false;
        }
        shown_ = true;
        Raise([](Base& ad) { ad.onAdFullScreenContentOpened.Invoke(); });
        return true;
    }

    // Runs raise on this ad in the next delivery, unless the ad is destroyed or gone by then.
    template <class F>
    void Raise(F raise) {
        std::weak_ptr<ScriptedFullScreenAd> self = this->shared_from_this();
        AdsSystem::Current()->Post([self, raise]() {
            auto ad = self.lock();
            if (ad && !ad->destroyed_) raise(static_cast<Base&>(*ad));
        });
    }

private:
    std::string adUnitId_;
    bool shown_ = false;
    bool destroyed_ = false;
    std::optional<AdError> failNextShow_;
};

}  // namespace engine::testing
