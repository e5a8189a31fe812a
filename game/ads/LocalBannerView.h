#pragma once
// LocalBannerView: a house-ad strip, 640 x 100 canvas units (the standard banner's shape), at
// the bottom centre of the screen or the top centre. At the bottom it sits below every control
// of the game's screens (their lowest buttons start 140 units up, the Next Wave button ends
// left of it), so it never covers what the player needs. A tap opens the creative's web page.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/ads/BannerView.h"
#include "game/ads/LocalAdContext.h"

class LocalBannerView : public engine::BannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    static constexpr const char* kButtonName = "AdBannerButton";
    static constexpr engine::Vector2 kSize{640.f, 100.f};

    LocalBannerView(LocalAdContext context, engine::AdPosition position);

    void LoadAd(const engine::AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void SetPosition(engine::AdPosition position) override;
    void Destroy() override;
    std::string GetResponseInfo() const override;

    bool isDestroyed() const { return destroyed_; }
    // The strip's object while a banner is loaded (shown or hidden).
    engine::GameObject* strip() const { return strip_.get(); }

private:
    void Loaded();
    void Place();
    void Clicked();
    void RemoveStrip();

    LocalAdContext context_;
    engine::AdPosition position_;
    bool visible_ = true;
    bool loaded_ = false;
    bool destroyed_ = false;
    engine::Ref<engine::GameObject> strip_;
};
