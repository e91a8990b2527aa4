/*
 * Checks how a world manager picks bots to steal: it waits for the world's total earnings to reach
 * a threshold, then gives a limited number of bots the right to steal and locks their houses. The
 * tests drive the checks by hand, stepping a frame and calling CheckSteal in turn, while the
 * manager's cooldown decides which calls count. CanSteal on the bots is the shared state: the
 * manager sets it, and a new wave waits until it has been cleared.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "support/GameDataTest.h"

using namespace game;

namespace {

// A world manager with four bot houses, each with its owner bot and lock, that lets two bots steal at once
// once 100 has been earned, checking every second.
class WorldManagerSteal : public testsupport::GameDataTest {
protected:
    std::shared_ptr<WorldDataBrk_Qv> world = MakeWorld("lava");
    WorldManagerBrk_Qv& manager = Add<WorldManagerBrk_Qv>("WorldManager");
    std::vector<PlayerBotBrk_Qv*> bots;
    std::vector<HouseLockerBrk_Qv*> lockers;

    WorldManagerSteal() {
        manager.data = world;
        manager.maxBotSteal = 2;
        manager.stealThreshold = BigNumber(100.0);
        // Equal bounds take the chance out of the cooldown, so the waits below can be reckoned in
        // whole seconds.
        manager.updateStealTimer = foundation::RandomCooldownTimer(1.f, 1.f);
        for (int i = 0; i < 4; ++i) {
            auto& root = engine::GameObject::Create("BotHouse" + std::to_string(i));
            auto& locker = root.AddComponent<HouseLockerBrk_Qv>();
            auto& house = root.AddComponent<WorkerHouseBrk_Qv>();
            house.locker = locker;
            house.type = HouseType::Bot_Qv;
            auto& bot = engine::GameObject::Create("Bot" + std::to_string(i)).AddComponent<PlayerBotBrk_Qv>();
            house.OwnerBot = bot;
            manager.houses.emplace_back(&house);
            bots.push_back(&bot);
            lockers.push_back(&locker);
        }
        // The first frame comes after the wiring, so the components start with houses, owners and
        // locks already in place.
        StepFrame();
    }
    int Stealing() const {
        int n = 0;
        for (const PlayerBotBrk_Qv* bot : bots) n += bot->CanSteal ? 1 : 0;
        return n;
    }
    // Time moves before each check, so a cooldown that ends in this frame is seen at once.
    void CheckFor(double seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < end) {
            StepFrame();
            manager.CheckSteal();
        }
    }
};

TEST_F(WorldManagerSteal, NoBotStealsBeforeTheWorldHasEarnedEnough) {
    world->SetTotalMoneyEarned(BigNumber(99.0));
    CheckFor(5.0);
    EXPECT_EQ(Stealing(), 0);
}

TEST_F(WorldManagerSteal, SendsOneWaveAtATimeAndLocksTheSentBotsHouses) {
    // Exactly the threshold is enough, while 99 in the test above is not.
    world->SetTotalMoneyEarned(BigNumber(100.0));
    CheckFor(1.5);
    ASSERT_EQ(Stealing(), 2);
    // Compared bot by bot, which holds whichever two were picked and also proves that the other
    // two houses stay open.
    for (size_t i = 0; i < bots.size(); ++i) EXPECT_EQ(lockers[i]->IsLocked(), bots[i]->CanSteal);
    CheckFor(5.0);
    EXPECT_EQ(Stealing(), 2) << "no second wave while the first still may steal";

    for (PlayerBotBrk_Qv* bot : bots) bot->CanSteal = false;  // both delivered
    // Two and a half cooldowns leave room for a due check after the flags were cleared.
    CheckFor(2.5);
    EXPECT_EQ(Stealing(), 2);
}

}  // namespace
