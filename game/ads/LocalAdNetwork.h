#pragma once
// LocalAdNetwork: the ads service of the desktop game, an ad network that lives in the game
// and sends nothing anywhere. It serves the house ads authored in content/Ads/Ads.json: after
// the authored load delay (unscaled time) a load answers with the next creative of its kind
// in turn, with an error (mode "fail") or never (mode "never"). Ads loaded for one of the
// network's sample units wear a "Test Ad" badge.
#include <memory>

#include "engine/platform/ads/AdsService.h"
#include "game/stats/AdsData.h"

class LocalAdNetwork : public engine::AdsService {
public:
    explicit LocalAdNetwork(AdsData settings);

    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<engine::BannerView> CreateBannerView(const std::string& adUnitId, engine::AdSize size,
                                                         engine::AdPosition position) override;
    void LoadInterstitialAd(const std::string& adUnitId, const engine::AdRequest& request,
                            LoadCallback<engine::InterstitialAd> onLoaded) override;
    void LoadRewardedAd(const std::string& adUnitId, const engine::AdRequest& request,
                        LoadCallback<engine::RewardedAd> onLoaded) override;

    int initializeCount() const { return initializeCount_; }
    const AdsData& settings() const { return *settings_; }

private:
    // The load's answer after the delay: an ad made by make, an error, or none at all.
    template <class Ad, class Make>
    void Answer(LoadCallback<Ad> onLoaded, Make make);
    static bool IsTestUnit(const std::string& adUnitId);
    const AdCreative& NextCreative(const std::vector<AdCreative>& creatives, size_t& next);

    std::shared_ptr<const AdsData> settings_;
    size_t nextBanner_ = 0;
    size_t nextFullScreen_ = 0;
    int initializeCount_ = 0;
};
