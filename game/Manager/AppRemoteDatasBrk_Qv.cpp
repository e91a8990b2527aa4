/*
 * Runs the singleton's own set-up first, then binds this object to the remote configuration
 * manager it finds, or logs a warning and binds nothing.
 */
#include "game/Manager/AppRemoteDatasBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "publisher/Analytics/RemoteConfigManager.h"

namespace game {

void AppRemoteDatasBrk_Qv::SetUp() {
    Singleton<AppRemoteDatasBrk_Qv>::SetUp();
    auto* manager = engine::FindObjectOfType<publisher::RemoteConfigManager>();
    if (!manager) {
        engine::Debug::LogWarning(
            "[RemoteConfigs] no remote configuration manager; the game settings keep their defaults");
        return;
    }
    manager->Bind(*this);
}

}  // namespace game
