#pragma once
// LocalAdContext: what every house ad of the local network knows: the network's settings,
// the creative it shows and the unit it was loaded for. It posts the ad's events through the
// engine's AdsSystem, so they reach the game in the frame loop, never inside the call.
#include <memory>
#include <string>

#include "engine/platform/ads/AdsSystem.h"
#include "game/stats/AdsData.h"

struct LocalAdContext {
    std::shared_ptr<const AdsData> settings;
    AdCreative creative;
    std::string adUnitId;
    bool testUnit = false;  // one of the network's sample units: the ad wears a "Test Ad" badge

    engine::AdValue PaidValue() const { return {settings->paidValueMicros, settings->currencyCode}; }
    std::string ResponseInfo() const {
        return "local house ads, creative \"" + creative.name + "\" for unit " + adUnitId;
    }

    // Runs raise on the ad in the next delivery, if the ad still lives and is not destroyed.
    template <class Ad, class F>
    static void Raise(const std::shared_ptr<Ad>& ad, F raise) {
        std::weak_ptr<Ad> weak = ad;
        engine::AdsSystem::Current()->Post([weak, raise]() {
            if (auto live = weak.lock(); live && !live->isDestroyed()) raise(*live);
        });
    }
};
