#include "game/flow/ExternalLinks.h"

// The values come from the build (the top CMakeLists.txt holds their defaults).
#if !defined(CANDY_PRIVACY_POLICY_URL) || !defined(CANDY_WEBSITE_URL) || !defined(CANDY_SUPPORT_EMAIL)
#error \
    "ExternalLinks.cpp needs CANDY_PRIVACY_POLICY_URL, CANDY_WEBSITE_URL and CANDY_SUPPORT_EMAIL from the build"
#endif

std::string ExternalLinks::PrivacyPolicyUrl() { return CANDY_PRIVACY_POLICY_URL; }
std::string ExternalLinks::WebsiteUrl() { return CANDY_WEBSITE_URL; }
std::string ExternalLinks::SupportEmail() { return CANDY_SUPPORT_EMAIL; }
