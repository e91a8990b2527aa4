/*
 * Counts two kinds of player action over a run and reports them as text pairs. A component on a
 * persistent object subscribes to the game's events and raises two file-level counters, which
 * DescribeWorldButtons reads without needing the object.
 */
#include "content/Builders/WorldButtonTally.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"

namespace content {
namespace {

int houseLocks = 0;
int strengthBought = 0;

// Follows the player's house as the worlds change: each time its barrier goes up counts once.
class WorldButtonTally : public engine::Component {
protected:
    void Start() override {
        // Adds one for each event, whatever number the event carries.
        onChangeLevel = game::StrengthDataBrk_Qv::OnChangeLevel.Subscribe([](int) { ++strengthBought; });
    }
    void Update() override {
        const game::GameplayManagerBrk_Qv* gameplay = game::GameplayManagerBrk_Qv::Ins();
        game::HouseLockerBrk_Qv* locker =
            gameplay && gameplay->PlayerHouse ? gameplay->PlayerHouse->locker.get() : nullptr;
        // Checked every frame because the house can be replaced; returning while the locker is
        // unchanged avoids subscribing anew each frame. When the house goes, the held subscription
        // is replaced by an empty one.
        if (locker == watched.get()) return;
        watched = locker;
        onUpdateState = locker ? locker->OnUpdateState.Subscribe([](bool locked) {
            if (locked) ++houseLocks;
        })
                               : engine::Subscription{};
    }

private:
    engine::Ref<game::HouseLockerBrk_Qv> watched;
    engine::Subscription onUpdateState;
    engine::Subscription onChangeLevel;
};

}  // namespace

// Call it once per run: a second object would subscribe as well, and each event would then count
// twice.
void BuildWorldButtonTally() {
    houseLocks = 0;
    strengthBought = 0;
    engine::GameObject& go = engine::GameObject::Create("WorldButtonTally");
    engine::DontDestroyOnLoad(go);
    go.AddComponent<WorldButtonTally>();
}

void DescribeWorldButtons(std::vector<std::pair<std::string, std::string>>& out) {
    out.emplace_back("house_locks", std::to_string(houseLocks));
    out.emplace_back("strength_bought", std::to_string(strengthBought));
}

}  // namespace content
