#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace variant {

// The money waiting in the player's house, rebuilt every frame, and a video that collects it all
// multiplied.
class MoneyEarnedGroup_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> totalMoneyText;
    engine::Ref<engine::Text> moreText;  // the video button's label
    engine::Ref<engine::Button> getMoreButton;
    int multiplier = 3;

    void ClickGetMore();
    // Pays the waiting money times `multiplier` into the world and empties every pile.
    void CollectAll();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace variant
