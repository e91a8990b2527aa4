#pragma once

#include <string>

#include "engine/resources/ScriptableObject.h"
#include "publisher/Publisher/PublishConsentSettings.h"

namespace publisher {

// Build-time publishing declarations; nothing reads them at run time. The mediation SDK key is not kept
// here: it is a secret of the deployment and lives only in the services settings.
class PublishConfiguration : public engine::ScriptableObject {
public:
    std::string AdNetworkAppIdAndroid;
    std::string AdNetworkAppIdIos;
    PublishConsentSettings SettingsAndroid;

    const PublishConsentSettings& Settings() const { return SettingsAndroid; }
};

}  // namespace publisher
