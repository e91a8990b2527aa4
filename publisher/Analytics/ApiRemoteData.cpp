/*
 * Binds this object's registered members to the remote configuration, after the singleton's own
 * set-up has run.
 */
#include "publisher/Analytics/ApiRemoteData.h"

#include "engine/core/Debug.h"

namespace publisher {

void ApiRemoteData::SetUp() {
    Singleton<ApiRemoteData>::SetUp();
    if (!remoteManager) {
        engine::Debug::LogError(
            "[RemoteConfigs] ApiRemoteData has no remote configuration manager set; not bound");
        return;
    }
    remoteManager->Bind(*this);
}

}  // namespace publisher
