#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/Scripts/Datas/LockedFeatureData.h"
#include "game/Gameplay/World Button/WatchAdsButtonBrk_Qv.h"

namespace game {

// A stand that offers one item for watched videos: its model stands on it until the item is owned, here or
// anywhere else, and then the stand empties for good.
class ItemPedestal : public engine::Component {
public:
    engine::Ref<engine::GameObject> main;
    engine::Ref<engine::Transform> modelParent;
    engine::Ref<WatchAdsButtonBrk_Qv> watchButton;

    // The watch button's reward.
    void Get();
    void OwnSkin(const std::string& id);
    // The model placed under modelParent, or null (owned, or no model).
    engine::GameObject* Model() const { return model.get(); }

protected:
    void Start() override;

    // The item on offer, or null when the stand was given none.
    virtual foundation::LockedFeatureData* Item() const = 0;
    virtual int VideoPrice() const = 0;
    virtual engine::GameObject* PlaceModel(engine::Transform& parent) = 0;
    virtual void FillText() {}

private:
    engine::Ref<engine::GameObject> model;
    engine::Subscription onOwned;
};

}  // namespace game
