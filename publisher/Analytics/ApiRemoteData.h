#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "publisher/Analytics/RemoteConfigManager.h"
#include "publisher/Analytics/RemoteValueRegistry.h"

namespace publisher {

// The publisher layer's own remote settings. Nothing reads them yet.
class ApiRemoteData : public foundation::Singleton<ApiRemoteData> {
public:
    engine::Ref<RemoteConfigManager> remoteManager;  // set when the scene is built
    bool UseRate = false;                            // "use_rate"
    std::string NotifySettings;                      // "notifycation_settings"

    static void RegisterRemoteValues(RemoteValueRegistry<ApiRemoteData>& r) {
        r.Field("use_rate", &ApiRemoteData::UseRate);
        r.Field("notifycation_settings", &ApiRemoteData::NotifySettings);
    }

protected:
    void SetUp() override;
};

}  // namespace publisher
