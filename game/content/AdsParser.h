#pragma once
// Reads the advertising settings and the house ads (content/Ads/Ads.json).
#include <optional>

#include "game/content/ContentFields.h"
#include "game/stats/AdsData.h"

class AdsParser {
public:
    AdsParser() = delete;

    // Fields: isTestAds; the six unit identifiers (android/ios x Banner/Interstitial/Rewarded
    // "AdID", not empty); mode ("serve", "fail" or "never"); loadSeconds (>= 0);
    // rewardSeconds (> 0); rewardType (not empty); rewardAmount (> 0); paidValueMicros (>= 0);
    // currencyCode (three capital letters); banners and fullScreen (lists of creatives, at
    // least one each). A creative: name, background (a sprite), title, titleBox [x, y, width, height], url
    // (http or https), optional pictures [{sprite, center [x, y], height > 0}].
    static std::optional<AdsData> Parse(ContentFields& fields);

    // "serve" -> Serve ...; nullopt for any other text.
    static std::optional<AdsServeMode> ModeFromName(const std::string& name);
};
