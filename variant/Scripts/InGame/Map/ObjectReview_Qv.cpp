/*
 * Sets each listed object active by the negated ReviewConfig flag, skipping empty entries.
 */
#include "variant/Scripts/InGame/Map/ObjectReview_Qv.h"

#include "engine/core/GameObject.h"
#include "publisher/Analytics/RemoteConfigManager.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"

namespace variant {

void ObjectReview_Qv::Start() {
    // The first call applies the configuration at hand, so the objects do not wait for a fetch to
    // finish.
    Review();
    onFetch = publisher::RemoteConfigManager::OnFetchComplete.Subscribe([this] { Review(); });
}

void ObjectReview_Qv::Review() {
    const bool shown = !AppRemoteDatas_Qv::Current().ReviewConfig;
    for (const auto& object : reviewObj) {
        if (object) object->SetActive(shown);
    }
}

}  // namespace variant
