/*
 * Tests a world's room manager together with the gameplay manager: once started it empties the
 * houses, the player is given one, bots may get others, and bots are later sent out to steal in
 * waves. Most tests wait for the data lists first, because a room manager that starts without them
 * does nothing, and then add the world and follow the chain through the player's house and the
 * initialized flag. A fresh install is in review mode and has no bots, so the tests that need them
 * switch it off before adding the world.
 */
#include "variant/Scripts/InGame/Manager/WorldManager_Qv.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Prefab.h"
#include "support/VariantTest.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace {
using variant::HouseType;
using variant::WorkerHouse_Qv;
using variant::WorldManager_Qv;

// A world scene's room manager over houses of the shipped template, with the boot scene's managers.
class RoomManager : public testsupport::VariantTest {
protected:
    RoomManager() {
        // Registers the house and bot prefabs that are looked up by name further down, so it has
        // to come first.
        content::RegisterAll();
        data = &Add<variant::DataManager_Qv>("DataManager");
        player = &Add<variant::Player_Qv>("Player");
        gameplay = &Add<variant::GameplayManager_Qv>("GameplayManager");
        gameplay->player = player;
    }
    // Houses given out as a bot's and a player's before, as the last load left them; the room manager is
    // built inactive so that its start sees the scene values.
    WorldManager_Qv& AddWorld(int houses, int bots = 0) {
        engine::GameObject& go = engine::GameObject::Create("RoomManager");
        go.SetActive(false);
        auto& manager = go.AddComponent<WorldManager_Qv>();
        manager.botHouseNumb = bots;
        manager.botTemplate = engine::Prefab::Find(content::kVariantBotPrefab);
        auto names = std::make_shared<ZdBot::NameDatas>();
        // With a single name to draw from, every bot must be called "Bob", and the tests can check
        // names without knowing the draw.
        names->Names = {"Bob"};
        manager.nameData = names;
        for (int i = 0; i < houses; ++i) {
            engine::GameObject* house =
                engine::Instantiate(engine::Prefab::Find(content::kVariantHousePrefab),
                                    {10.f * float(i), 0.f, 0.f}, engine::Quaternion::identity);
            house->SetName("House" + std::to_string(i + 1));
            auto* h = house->GetComponent<WorkerHouse_Qv>();
            // Types alternate from the player's on the first house, so every house starts out
            // taken and an empty one can only come from the room manager's clearing.
            h->type = i % 2 ? HouseType::Bot_Qv : HouseType::Player_Qv;
            h->SetName("old owner");
            manager.houses.emplace_back(h);
        }
        // Everything the start reads is set by now. Activating earlier could let it run with no
        // houses or no bot template.
        go.SetActive(true);
        return manager;
    }
    static std::vector<HouseType> Types(const WorldManager_Qv& manager) {
        std::vector<HouseType> out;
        for (const auto& house : manager.houses) out.push_back(house->type);
        return out;
    }

    static std::vector<variant::PlayerBot_Qv*> Bots() {
        std::vector<variant::PlayerBot_Qv*> out;
        for (auto* bot : engine::FindObjectsOfType<variant::PlayerBot_Qv>()) {
            // Bots waiting in the pool are still objects the search finds, so they are left out of
            // the count.
            if (!bot->IsInPool()) out.push_back(bot);
        }
        return out;
    }
    // Review mode off, as the simulated remote configuration serves it, and the world a loader plays.
    void PlayWithBots() {
        Add<variant::AppRemoteDatas_Qv>("RemoteDatas").ReviewConfig = false;
        world = MakeWorld("town", "", 3);
        // The world is set on the loader directly, without loading a scene, and kept in the
        // fixture so a test can let it earn money.
        Add<variant::WorldLoader_Qv>("WorldLoader").currentWorld = world;
    }

    variant::DataManager_Qv* data = nullptr;
    variant::Player_Qv* player = nullptr;
    variant::GameplayManager_Qv* gameplay = nullptr;
    std::shared_ptr<variant::WorldData_Qv> world;
};

TEST_F(RoomManager, EmptiesEveryHouseThenTheGameplayManagerGivesThePlayerOne) {
    ASSERT_TRUE(StepUntil([&] { return data->IsLoaded; }));
    std::vector<const WorldManager_Qv*> heard;
    auto sub = variant::GameplayManager_Qv::OnInitMap.Subscribe(
        [&](WorldManager_Qv& manager) { heard.push_back(&manager); });
    auto& manager = AddWorld(4);
    StepFrame();
    ASSERT_TRUE(gameplay->PlayerHouse);
    EXPECT_EQ(gameplay->RoomManager.get(), &manager);
    EXPECT_EQ(heard, (std::vector<const WorldManager_Qv*>{&manager}));
    int players = 0;
    for (const auto& house : manager.houses) {
        SCOPED_TRACE(house->name());
        // Which house the player gets is left open. The test compares with the one chosen and then
        // checks that exactly one of the four matches.
        const bool mine = house.get() == gameplay->PlayerHouse.get();
        players += mine ? 1 : 0;
        EXPECT_EQ(house->type, mine ? HouseType::Player_Qv : HouseType::Empty);
        EXPECT_EQ(house->nameText->text, mine ? "YOUR HOUSE" : "");
        EXPECT_EQ(engine::GameObject::Find(house->name() + "/Toggler/PlayerMarks") != nullptr, mine)
            << "only the player's house wears the player's look";
    }
    EXPECT_EQ(players, 1);
    EXPECT_EQ(manager.EmptyCount(), 3);
    EXPECT_TRUE(manager.GetBotHouses().empty()) << "no bots in review mode";
    // The houses are 10 units apart, so this also proves that the player stands at the chosen
    // house and no other.
    EXPECT_LT(engine::Vector3::Distance(player->transform().position(),
                                        gameplay->PlayerHouse->StartPoint->position()),
              1e-4f);
}

TEST_F(RoomManager, TheLoadingScreenMayCloseHalfARealSecondAfterTheHousesAreGivenOut) {
    ASSERT_TRUE(variant::AppRemoteDatas_Qv::Current().ReviewConfig) << "a fresh install reviews: no bots";
    ASSERT_TRUE(StepUntil([&] { return data->IsLoaded; }));
    engine::Time::SetTimeScale(0.f);  // the loading screen pauses nothing, but the wait is real time anyway
    AddWorld(3);
    // 0.45 s and then 0.55 s lie on either side of the half second, measured with the time scale
    // at 0.
    StepSeconds(0.45);
    EXPECT_FALSE(gameplay->IsInitialized);
    StepSeconds(0.1);
    EXPECT_TRUE(gameplay->IsInitialized);
}

TEST_F(RoomManager, ANoHouseWorldIsAClearErrorAndTheChainStillEnds) {
    ASSERT_TRUE(StepUntil([&] { return data->IsLoaded; }));
    testsupport::LogCapture log;
    AddWorld(0);
    // Just over the half second after which play may begin, so the flag must be set even though no
    // house could be given out.
    StepSeconds(0.6);
    EXPECT_FALSE(gameplay->PlayerHouse);
    EXPECT_TRUE(log.Contains("has no empty house for the player"));
    EXPECT_TRUE(gameplay->IsInitialized) << "the loading screen does not wait forever";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(RoomManager, BeforeTheDataIsLoadedItDoesNothing) {
    auto& manager = AddWorld(2);
    // The lists finish loading within this second, yet the room manager does not try again: its
    // check is made once, at the start.
    StepSeconds(1.0);
    EXPECT_FALSE(gameplay->RoomManager);
    EXPECT_EQ(Types(manager), (std::vector<HouseType>{HouseType::Player_Qv, HouseType::Bot_Qv}))
        << "left as they were";
    EXPECT_FALSE(gameplay->IsInitialized);
}

TEST_F(RoomManager, CountsTheStealsBroughtHome) {
    auto& manager = AddWorld(0);
    // Moves the clock away from zero, so the time of the last steal cannot match by being left
    // unset.
    StepSeconds(2.0);
    manager.AddTimeSteal();
    manager.AddTimeSteal();
    EXPECT_EQ(manager.stealCount, 2);
    EXPECT_FLOAT_EQ(manager.lastTimeSteal, engine::Time::time());
}

TEST_F(RoomManager, InReviewModeNoHouseGetsABotAndPlayWaitsOnlyHalfASecond) {
    ASSERT_TRUE(variant::AppRemoteDatas_Qv::Current().ReviewConfig);
    ASSERT_TRUE(StepUntil([&] { return data->IsLoaded; }));
    auto& manager = AddWorld(4, 3);
    StepFrame();
    ASSERT_TRUE(gameplay->PlayerHouse);
    // Taken in real time right after the house is given out, as the wait is measured from there.
    const float houseGiven = engine::Time::unscaledTime();
    ASSERT_TRUE(StepUntil([&] { return gameplay->IsInitialized; }, 2.0));
    EXPECT_NEAR(engine::Time::unscaledTime() - houseGiven, 0.5f, 0.05f);
    EXPECT_TRUE(manager.GetBotHouses().empty());
    EXPECT_TRUE(Bots().empty());
    engine::Time::SetTimeScale(1.f);
    // The fixture's world is null in this test, because only the setup with bots fills it, so a
    // new one is made here.
    manager.data = world ? world : MakeWorld("town");
    manager.data->Get(foundation::BigNumber(1e6), 1);
    // With plenty earned, no cooldown and room for three bots, the lack of a bot house is what
    // remains to hold a wave back.
    manager.updateStealTimer = foundation::RandomCooldownTimer(0.f, 0.f);
    manager.maxBotSteal = 3;
    StepSeconds(2.0);
    EXPECT_FALSE(manager.HasStealingBot()) << "no bot house, so no wave";
}

TEST_F(RoomManager, OutsideReviewModeEachBotHouseGetsANamedBotOneAFrame) {
    PlayWithBots();
    ASSERT_TRUE(StepUntil([&] { return data->IsLoaded; }));
    auto& manager = AddWorld(5, 3);
    ASSERT_TRUE(StepUntil([&] { return gameplay->IsInitialized; }, 5.0));
    const auto botHouses = manager.GetBotHouses();
    ASSERT_EQ(botHouses.size(), 3u);
    // Five houses less one for the player and three for bots leave one empty.
    EXPECT_EQ(manager.EmptyCount(), 1);
    EXPECT_EQ(Bots().size(), 3u);
    for (const WorkerHouse_Qv* house : botHouses) {
        SCOPED_TRACE(house->name());
        ASSERT_TRUE(house->OwnerBot);
        // House and bot must point at each other: the house knows its owner and the owner its
        // house.
        EXPECT_EQ(house->OwnerBot->House.get(), house);
        EXPECT_EQ(house->OwnerBot->Name, "Bob");
        EXPECT_EQ(house->nameText->text, "Bob");
        EXPECT_GE(house->GetUsingSlots().size(), 2u) << "starts with a few workers";
        EXPECT_TRUE(house->locker->IsLocked);
        EXPECT_EQ(house->OwnerBot->CurrentStateName(), "variant::PatrolState_Qv");
    }
}

TEST_F(RoomManager, StealWavesWaitForTheThresholdAndForTheBotThatIsOut) {
    PlayWithBots();
    ASSERT_TRUE(StepUntil([&] { return data->IsLoaded; }));
    auto& manager = AddWorld(4, 3);
    ASSERT_TRUE(StepUntil([&] { return gameplay->IsInitialized; }, 5.0));
    manager.data = world;
    manager.stealThreshold = foundation::BigNumber(100.0);
    manager.maxBotSteal = 1;
    // Equal bounds make the random cooldown exactly one second, so the number of waves due in a
    // step is known.
    manager.updateStealTimer = foundation::RandomCooldownTimer(1.f, 1.f);
    // Draws the next due time from the new bounds, so the first wave can come one second from now.
    manager.updateStealTimer.ResetNextTime();
    // Asks the manager for its bot houses anew on each call and counts the bots that are allowed
    // to steal at that moment.
    const auto stealers = [&] {
        int out = 0;
        for (const WorkerHouse_Qv* house : manager.GetBotHouses()) out += house->OwnerBot->CanSteal ? 1 : 0;
        return out;
    };
    // Five waves come due in this time, so it is the threshold and not the timer that keeps the
    // bots at home.
    StepSeconds(5.0);
    EXPECT_EQ(stealers(), 0) << "the world has not earned enough";
    // Earns exactly the threshold of 100, which must be enough for the next due wave to send a
    // bot.
    world->Get(foundation::BigNumber(100.0), 1);
    ASSERT_TRUE(StepUntil([&] { return stealers() == 1; }, 2.0));
    // Five more waves come due while the first bot is out, and the limit of one has to stop each
    // of them.
    StepSeconds(5.0);
    EXPECT_EQ(stealers(), 1) << "one out at a time";
    for (const WorkerHouse_Qv* house : manager.GetBotHouses()) {
        if (house->OwnerBot->CanSteal) {
            EXPECT_TRUE(house->locker->IsLocked) << "locked while its bot is out";
        }
    }
}

}  // namespace
