#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/ItemView.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"

namespace game {

// A worker of the collection: its portrait, its rarity background and, once ever owned, its income.
// It owns the portrait it shows and releases it when it takes a new one or goes back to the pool.
class WorkerItem_Qv : public HjExtension::GUI::ItemView<WorkerDataBrk_Qv::Ptr> {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::RawImage> avatarRaw;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> incomeText;
    std::vector<engine::Sprite> bgSprites;  // by rarity
    engine::Color lockColor{0.f, 0.f, 0.f, 1.f};

    void SetData(const WorkerDataBrk_Qv::Ptr& data, int index) override;
    void OnRecycled() override;
};

}  // namespace game
