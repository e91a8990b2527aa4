#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace game {

class TextButtonPoint_Qv;
class WorkerHouseBrk_Qv;

// Pays every pile of the player's house at once, times `multiplier`, for a rewarded video.
class CollectAllGroup_Qv : public engine::Component {
public:
    static constexpr const char* kAdLocation = "collect_more_coin";

    engine::Ref<engine::TextMesh> totalMoneyText;
    int multiplier = 3;
    engine::Ref<WorkerHouseBrk_Qv> house;
    engine::Ref<TextButtonPoint_Qv> button;

    void ClickGetMore();
    // Pays and clears the player's house only, whatever house the group stands at.
    void CollectAll();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
