#pragma once
// AdsService: the operations of an advertising network, shaped like a mobile ads SDK.
// Every callback and event arrives on the main thread, in a later frame than the call that
// caused it (through AdsSystem).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/ads/AdTypes.h"
#include "engine/platform/ads/BannerView.h"
#include "engine/platform/ads/InterstitialAd.h"
#include "engine/platform/ads/RewardedAd.h"

namespace engine {

class AdsService {
public:
    // An ad, or nullptr with the error (or, from a faulty network, neither).
    template <class Ad>
    using LoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;

    virtual ~AdsService() = default;

    // Starts the network; onComplete is called when it is ready.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // A banner for the ad unit, not yet loaded.
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    LoadCallback<InterstitialAd> onLoaded) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                LoadCallback<RewardedAd> onLoaded) = 0;
};

}  // namespace engine
