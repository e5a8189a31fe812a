#pragma once
// ScriptedBannerView: a banner whose loads a test completes or fails, and that remembers
// what it was told (shown, position, destroyed).
#include <memory>
#include <string>

#include "engine/platform/ads/BannerView.h"

namespace engine::testing {

class ScriptedBannerView : public BannerView, public std::enable_shared_from_this<ScriptedBannerView> {
public:
    ScriptedBannerView(std::string unit, AdSize bannerSize, AdPosition at);

    void LoadAd(const AdRequest& request) override;
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    void SetPosition(AdPosition newPosition) override { position = newPosition; }
    void Destroy() override { destroyed = true; }
    std::string GetResponseInfo() const override;

    // The oldest load still open ends with a banner, or with this error.
    void CompleteLoad();
    void FailLoad(const AdError& error);
    // Any other event of the banner, raised in the next delivery.
    void Raise(void (*raise)(BannerView&));

    std::string adUnitId;
    AdSize size;
    AdPosition position;
    bool visible = true;
    bool destroyed = false;
    int loadsRequested = 0;
    int loadsOpen = 0;
};

}  // namespace engine::testing
