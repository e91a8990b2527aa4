#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "app/AutoPlay/AutoPlayer.h"
#include "app/AutoPlay/Live/FieldRun.h"
#include "app/AutoPlay/Live/HouseDoor.h"
#include "app/AutoPlay/Live/LavaWatch.h"
#include "app/AutoPlay/Live/LiveAutoPlay.h"
#include "app/AutoPlay/Live/WorldButtons.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/InputDriver.h"
#include "support/ServicesTest.h"

namespace {

using engine::Vector3;

// Where another errand left the player.
enum class Spot {
    Beyond,       // out on the field past the next house, which stands on the straight way home
    InNeighbour,  // inside the next house, against its wall on his own house's side
};

struct WalkHomeCase {
    const char* name;
    Spot spot;
    bool pastDoorFirst;  // he had come in at his own door with the worker before he was led away
    bool lockPad;        // the walk is to his lock pad rather than home with a worker
};

// The houses stand side by side with open fronts: a straight line to a spot in the own house from beside
// the next one runs into the next one's walls. Each behaviour plays alone, so nothing else leads him out.
class AutoPlayWalkHome : public testsupport::ServicesTest, public testing::WithParamInterface<WalkHomeCase> {
protected:
    AutoPlayWalkHome() { content::RegisterAll(); }
    bool PlayUntil(app::AutoPlayer& autoplay, const std::function<bool()>& done, double seconds) {
        const double end = engine::Time::unscaledTimeAsDouble() + seconds;
        while (engine::Time::unscaledTimeAsDouble() < end) {
            StepFrame();
            autoplay.AfterFrame();
            if (done()) return true;
        }
        return false;
    }
    static app::AutoPlayer Alone(std::unique_ptr<app::Behaviour> behaviour) {
        app::AutoPlayer::Behaviours list;
        list.push_back(std::move(behaviour));
        return app::AutoPlayer(testsupport::InputDriver::Service(), std::move(list));
    }
    // The house beside the player's.
    static const game::WorkerHouseBrk_Qv* Neighbour(const game::WorkerHouseBrk_Qv& home) {
        const auto* world = engine::FindObjectOfType<game::WorldManagerBrk_Qv>();
        const game::WorkerHouseBrk_Qv* nearest = nullptr;
        float best = 0.f;
        for (const auto& ref : world ? world->houses : decltype(world->houses){}) {
            const game::WorkerHouseBrk_Qv* house = ref.get();
            if (!house || house == &home) continue;
            const Vector3 d = house->transform().position() - home.transform().position();
            const float distance = std::sqrt(d.x * d.x + d.z * d.z);
            if (!nearest || distance < best) {
                nearest = house;
                best = distance;
            }
        }
        return nearest;
    }
    static Vector3 Place(Spot spot, const game::WorkerHouseBrk_Qv& home,
                         const game::WorkerHouseBrk_Qv& next) {
        const Vector3 along = next.transform().position() - home.transform().position();
        Vector3 out = home.StartPoint->position() - home.transform().position();
        out.y = 0.f;
        out = out * (1.f / std::sqrt(out.x * out.x + out.z * out.z));
        if (spot == Spot::Beyond) return next.transform().position() + along + out * 10.f;
        // A step short of the wall toward home, toward the back, on the plot.
        Vector3 at = next.transform().position() - along * 0.3f - out * 2.5f;
        at.y = next.StartPoint->position().y + 0.1f;
        return at;
    }
};

TEST_P(AutoPlayWalkHome, FindsHisWayIntoHisHouseFromWhereAnotherErrandLeftHim) {
    const WalkHomeCase& c = GetParam();
    app::AutoPlayer autoplay(testsupport::InputDriver::Service(),
                             app::live::Behaviours({.firstWorld = "roller"}));
    runtime().Boot(content::kBootScene);
    ASSERT_TRUE(PlayUntil(
        autoplay, [] { return engine::SceneManager::GetActiveSceneName() == "RollerWorld"; }, 20.0));
    ASSERT_TRUE(PlayUntil(
        autoplay, [] { return game::GameplayManagerBrk_Qv::Initialized(); }, 10.0));
    game::WorkerHouseBrk_Qv* home = game::GameplayManagerBrk_Qv::Ins()->PlayerHouse.get();
    ASSERT_TRUE(home && home->StartPoint && home->locker);
    const game::WorkerHouseBrk_Qv* next = Neighbour(*home);
    ASSERT_NE(next, nullptr);
    game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    ASSERT_NE(player, nullptr);

    if (c.lockPad) {
        ASSERT_FALSE(home->locker->IsLocked()) << "a new game's house stands open";
        player->SetPosition(Place(c.spot, *home, *next), engine::Quaternion::identity);
        auto walk =
            Alone(std::make_unique<app::live::WorldButtons>(std::make_shared<app::live::HouseDoor>()));
        EXPECT_TRUE(PlayUntil(
            walk, [&] { return home->locker->IsLocked(); }, 30.0));
        EXPECT_EQ(runtime().ExceptionCount(), 0);
        return;
    }

    ASSERT_TRUE(PlayUntil(
        autoplay, [] { return game::PlayerBrk_Qv::Carrying(); }, 60.0));
    const size_t seated = home->GetUsingSlots().size();
    auto walk = Alone(std::make_unique<app::live::FieldRun>(std::make_shared<app::live::HouseDoor>(),
                                                            std::make_shared<app::live::LavaWatch>()));
    if (c.pastDoorFirst) {
        player->SetPosition(home->StartPoint->position(), engine::Quaternion::identity);
        PlayUntil(
            walk, [] { return false; }, 0.2);
    }
    player->SetPosition(Place(c.spot, *home, *next), engine::Quaternion::identity);
    EXPECT_TRUE(PlayUntil(
        walk, [&] { return home->GetUsingSlots().size() > seated; }, 30.0))
        << "the worker is seated";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}
INSTANTIATE_TEST_SUITE_P(
    Errands, AutoPlayWalkHome,
    testing::Values(WalkHomeCase{"PastHisDoorThenAcrossTheField", Spot::Beyond, true, false},
                    WalkHomeCase{"ToHisLockPadFromInsideTheNextHouse", Spot::InNeighbour, false, true}),
    [](const testing::TestParamInfo<WalkHomeCase>& p) { return std::string(p.param.name); });

}  // namespace
