/*
 * Holds the privacy policy and terms of service addresses as text.
 */
#pragma once

#include <string>

namespace publisher {

struct PublishConsentSettings {
    std::string PrivacyPolicyUrl;
    std::string TermOfServiceUrl;
};

}  // namespace publisher
