#pragma once
// The addresses the game opens outside itself: the publisher's privacy policy (the consent
// screen), the maker's web site and the support mail address (the settings). They are build
// settings (CMake cache variables CANDY_PRIVACY_POLICY_URL, CANDY_WEBSITE_URL and
// CANDY_SUPPORT_EMAIL), compiled into this one file.
#include <string>

class ExternalLinks {
public:
    ExternalLinks() = delete;

    static std::string PrivacyPolicyUrl();
    static std::string WebsiteUrl();
    // A bare address (name@host), without "mailto:".
    static std::string SupportEmail();
};
