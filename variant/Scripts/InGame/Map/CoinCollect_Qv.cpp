#include "variant/Scripts/InGame/Map/CoinCollect_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace variant {

void CoinCollect_Qv::Start() {
    if (!coinTemplate) {
        engine::Debug::LogErrorFormat("[CoinCollect] '{}' has no coin template; it shows no coin", name());
        return;
    }
    engine::Transform& parent = coinParent ? *coinParent : transform();
    coin = foundation::PoolObjects::Ins().Spawn<Coin_Qv>(coinTemplate, &parent);
    if (coin) coin->transform().SetLocalScale(engine::Vector3::one);
}

void CoinCollect_Qv::OnPlayerEnter(Player_Qv& /*player*/) {
    // Hidden at the first touch, so only a direct call could come back here.
    if (spent) return;
    spent = true;
    if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->PlaySFX(collectSound);
    // Out from under the object about to be hidden, so the pool takes back an active coin.
    if (coin) coin->transform().SetParent(transform().parent(), true);
    gameObject().SetActive(false);
    if (coin) coin->Recycle();
    coin.reset();
    OnCollected.Invoke(*this);
}

}  // namespace variant
