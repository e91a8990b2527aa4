/*
 * Hands out the tuned values whether or not an instance exists, and at set-up binds the instance
 * to the remote configuration so that fetched values can land in its fields.
 */
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "publisher/Analytics/RemoteConfigManager.h"

namespace variant {

const AppRemoteDatas_Qv& AppRemoteDatas_Qv::Current() {
    if (const AppRemoteDatas_Qv* remote = Ins()) return *remote;
    // Built once on first need and kept, so the returned reference stays valid after the call.
    static const AppRemoteDatas_Qv defaults;
    return defaults;
}

void AppRemoteDatas_Qv::SetUp() {
    Singleton<AppRemoteDatas_Qv>::SetUp();
    auto* manager = engine::FindObjectOfType<publisher::RemoteConfigManager>();
    if (!manager) {
        engine::Debug::LogWarning(
            "[RemoteConfigs] no remote configuration manager; the variant's settings keep their defaults");
        return;
    }
    manager->Bind(*this);
}

}  // namespace variant
