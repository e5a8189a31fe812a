#pragma once
// AdsBuilder: the ads of the main scene. Makes the AdMobManager with its authored settings
// (content/Ads/Ads.json) and, when the run has no ads service yet, puts the local ad network
// in place. The manager of the first load stays for the whole run; the one each reload brings
// removes itself.
#include <optional>

#include "game/stats/AdsData.h"

struct MainSceneContext;
class AdMobManager;

class AdsBuilder {
public:
    AdsBuilder() = delete;

    static AdMobManager& Build(MainSceneContext& c);
    // Puts a local ad network with the authored settings in place (the mode replaced when
    // given: the command line's --ads), unless the run has an ads service already.
    static void InstallLocalNetwork(std::optional<AdsServeMode> mode = std::nullopt);
};
