#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "variant/Scripts/InGame/Map/IPlayerEnterTrigger_Qv.h"
#include "variant/Scripts/InGame/Map/IPlayerExitTrigger_Qv.h"
#include "variant/Scripts/InGame/Map/TriggerAdsButton_Qv.h"
#include "variant/Scripts/InGame/Map/WatchAdsButton_Qv.h"

namespace engine {
class GameObject;
}

namespace variant {

class SkinData_Qv;

// A skin on the map priced in watched videos, paid through the shared count: by standing on the point
// (a short count-down a video) or by clicking a button, as the remote switch says. Once the skin is owned,
// here or anywhere, the point hides.
class GetSkinPoint_Qv : public engine::Component,
                        public IPlayerEnterTrigger_Qv,
                        public IPlayerExitTrigger_Qv {
public:
    std::shared_ptr<SkinData_Qv> skinData;
    engine::Ref<engine::GameObject> main;  // the visible root
    engine::Ref<engine::Transform> modelParent;
    int typeWatchAds = 0;  // 0: stand on it (triggerAds), 1: click (watchAds)
    engine::Ref<TriggerAdsButton_Qv> triggerAds;
    engine::Ref<WatchAdsButton_Qv> watchAds;

    // A skin granted at any point, for whoever counts them.
    static inline engine::Event<GetSkinPoint_Qv&> OnTaken;

    void SetupAds();
    void OnPlayerEnter(Player_Qv& player) override;
    void OnPlayerExit(Player_Qv& player) override;
    void Get();
    void OwnSkin(const std::string& id);

protected:
    void Start() override;

private:
    // How hard a finished count-down pushes the player back off the point, per second of the frame.
    static constexpr float kPushBack = 2000.f;

    bool TriggerAdsShown() const;
    void PayOneCountDown(Player_Qv& player);

    engine::Subscription onOwned;
};

}  // namespace variant
