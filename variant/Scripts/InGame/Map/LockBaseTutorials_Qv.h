#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/World/TutorialLine_Qv.h"

namespace variant {

class LockerGroup_Qv;

// The lock guide: while the house stands unlocked, a line leads the player to its lock pad, until he
// locks the house from it once; then it is done for good. It never starts while the house is locked.
class LockBaseTutorials_Qv : public engine::Component {
public:
    static constexpr const char* kCompletedKey = "completed_lock_base_tutorial";

    engine::Prefab lineTemplate;
    engine::Ref<LockerGroup_Qv> lockerGroup;
    bool isCompleted = false;
    bool isShowing = false;
    engine::Ref<game::TutorialLine_Qv> currentLine;

    static inline engine::Event<> OnCompleted;

    static bool IsCompleted();
    void ShowTutorial();
    void CompleteTutorial();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Subscription onLocked;
};

}  // namespace variant
