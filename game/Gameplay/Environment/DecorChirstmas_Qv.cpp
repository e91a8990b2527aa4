/*
 * Holds a coroutine, begun at start, until the remote config manager exists and reports its data
 * as fetched.
 */
#include "game/Gameplay/Environment/DecorChirstmas_Qv.h"

#include "publisher/Analytics/RemoteConfigManager.h"

namespace game {

void DecorChirstmas_Qv::Start() { StartCoroutine(WaitForRemote()); }

engine::Routine DecorChirstmas_Qv::WaitForRemote() {
    auto fetched = engine::WaitUntil([] {
        // Looked up on every check, so a manager created later is still found.
        const auto* remote = publisher::RemoteConfigManager::Ins();
        return remote && remote->IsFetchedDatas();
    });
    co_await fetched;
}

}  // namespace game
