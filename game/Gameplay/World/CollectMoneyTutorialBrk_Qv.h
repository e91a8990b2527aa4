#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Gameplay/World/TutorialLine_Qv.h"

namespace game {

class MoneyProducerBrk_Qv;

// The collect-money guide: once a watched pile is worth tutorialMoney, a line leads the player to it
// until that pile is collected; then it rewards the player once and is gone for good.
class CollectMoneyTutorialBrk_Qv : public engine::Component {
public:
    static constexpr const char* kCompletedKey = "completed_collect_money_tutorial";

    foundation::BigNumber tutorialMoney;
    std::vector<engine::Ref<MoneyProducerBrk_Qv>> producers;
    engine::Prefab lineTemplate;
    bool isShowing = false;
    bool isCompleted = false;
    engine::Ref<TutorialLine_Qv> currentLine;
    engine::Ref<MoneyProducerBrk_Qv> currentProducer;

    void CompleteTutorial(MoneyProducerBrk_Qv& producer);

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<engine::Subscription> collected;
};

}  // namespace game
