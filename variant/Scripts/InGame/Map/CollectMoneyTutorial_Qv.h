#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Gameplay/World/TutorialLine_Qv.h"

namespace variant {

class MoneyProducer_Qv;

// The collect guide: once a watched pile is worth tutorialMoney, a line leads the player to it until that
// very pile is collected; then it is done for good.
class CollectMoneyTutorial_Qv : public engine::Component {
public:
    static constexpr const char* kCompletedKey = "completed_collect_money_tutorial";

    foundation::BigNumber tutorialMoney;
    std::vector<engine::Ref<MoneyProducer_Qv>> producers;
    engine::Prefab lineTemplate;
    bool isShowing = false;
    bool isCompleted = false;
    engine::Ref<game::TutorialLine_Qv> currentLine;
    engine::Ref<MoneyProducer_Qv> currentProducer;

    static inline engine::Event<> OnCompleted;

    static bool IsCompleted();
    void ShowTutorial(MoneyProducer_Qv& producer);
    void CompleteTutorial(MoneyProducer_Qv* producer);

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<engine::Subscription> collected;
};

}  // namespace variant
