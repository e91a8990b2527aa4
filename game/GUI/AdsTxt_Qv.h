#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// "watched/price": the shared watched-ads counter against the ad price of the item it belongs to.
class AdsTxt_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    int total = 0;
    int count = 0;

    void SetTotal(int numb);
    void OnUpdateWatchCount(int value);
    void UpdateText();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Subscription onUpdateWatchCount;
};

}  // namespace game
