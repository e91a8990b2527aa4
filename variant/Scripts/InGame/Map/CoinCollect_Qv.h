#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Prefab.h"
#include "variant/Scripts/InGame/Map/Coin_Qv.h"
#include "variant/Scripts/InGame/Map/IPlayerEnterTrigger_Qv.h"

namespace variant {

// A coin on the map: it shows a pooled coin from its start and, at the player's first touch, plays its
// sound, gives the coin back to the pool and hides for good. Nothing is saved: a world built again has
// all its coins.
class CoinCollect_Qv : public engine::Component, public IPlayerEnterTrigger_Qv {
public:
    engine::Ref<engine::Transform> coinParent;  // where the coin shows; the collector itself when unset
    engine::Prefab coinTemplate;
    engine::AudioClipPtr collectSound;
    engine::Ref<Coin_Qv> coin;
    int reward = 0;  // set by the scene; nothing grants it

    // A collector spent by the player; each collector is counted once.
    static inline engine::Event<CoinCollect_Qv&> OnCollected;

    void OnPlayerEnter(Player_Qv& player) override;
    bool IsSpent() const { return spent; }

protected:
    void Start() override;

private:
    bool spent = false;
};

}  // namespace variant
