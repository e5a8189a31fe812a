#pragma once
// The advertising settings and the house ads, from content/Ads/Ads.json: which ad units the
// game asks for, how the local ad network behaves, and the creatives it shows.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

// How the local ad network answers loads: with an ad, with an error, or never.
enum class AdsServeMode { Serve, Fail, Never };

// A game sprite drawn on a creative: its centre and height in creative units (the creative's
// top-left is (0, 0), y grows downward, like the SVG it sits on).
struct AdPicture {
    std::string sprite;
    engine::Vector2 center{0.f, 0.f};
    float height = 100.f;
};

// A rectangle on a creative, in creative units: top-left corner and size.
struct AdBox {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
};

// One house ad: a background drawing, the title line shown over it, the game sprites drawn
// on it and the web page a click opens.
struct AdCreative {
    std::string name;
    std::string background;  // sprite name
    std::string title;
    AdBox titleBox;  // where the title line is written
    std::string url;
    std::vector<AdPicture> pictures;
};

struct AdsData {
    bool isTestAds = true;
    std::string androidBannerAdID, androidInterstitialAdID, androidRewardedAdID;
    std::string iosBannerAdID, iosInterstitialAdID, iosRewardedAdID;

    AdsServeMode mode = AdsServeMode::Serve;
    float loadSeconds = 0.5f;   // unscaled seconds from a load to its answer
    float rewardSeconds = 5.f;  // unscaled seconds a rewarded ad must be watched
    std::string rewardType = "Reroll";
    double rewardAmount = 1.0;
    int64_t paidValueMicros = 1000;  // what each impression is said to earn
    std::string currencyCode = "USD";

    std::vector<AdCreative> banners;
    std::vector<AdCreative> fullScreen;
};
