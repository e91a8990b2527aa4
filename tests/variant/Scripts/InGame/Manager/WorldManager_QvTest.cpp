#include "variant/Scripts/InGame/Manager/WorldManager_Qv.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Prefab.h"
#include "support/VariantTest.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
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
        content::RegisterAll();
        data = &Add<variant::DataManager_Qv>("DataManager");
        player = &Add<variant::Player_Qv>("Player");
        gameplay = &Add<variant::GameplayManager_Qv>("GameplayManager");
        gameplay->player = player;
    }
    // Houses given out as a bot's and a player's before, as the last load left them; the room manager is
    // built inactive so that its start sees the scene values.
    WorldManager_Qv& AddWorld(int houses) {
        engine::GameObject& go = engine::GameObject::Create("RoomManager");
        go.SetActive(false);
        auto& manager = go.AddComponent<WorldManager_Qv>();
        for (int i = 0; i < houses; ++i) {
            engine::GameObject* house =
                engine::Instantiate(engine::Prefab::Find(content::kVariantHousePrefab),
                                    {10.f * float(i), 0.f, 0.f}, engine::Quaternion::identity);
            house->SetName("House" + std::to_string(i + 1));
            auto* h = house->GetComponent<WorkerHouse_Qv>();
            h->type = i % 2 ? HouseType::Bot_Qv : HouseType::Player_Qv;
            h->SetName("old owner");
            manager.houses.emplace_back(h);
        }
        go.SetActive(true);
        return manager;
    }
    static std::vector<HouseType> Types(const WorldManager_Qv& manager) {
        std::vector<HouseType> out;
        for (const auto& house : manager.houses) out.push_back(house->type);
        return out;
    }

    variant::DataManager_Qv* data = nullptr;
    variant::Player_Qv* player = nullptr;
    variant::GameplayManager_Qv* gameplay = nullptr;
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
    EXPECT_LT(engine::Vector3::Distance(player->transform().position(),
                                        gameplay->PlayerHouse->StartPoint->position()),
              1e-4f);
}

TEST_F(RoomManager, TheLoadingScreenMayCloseHalfARealSecondAfterTheHousesAreGivenOut) {
    ASSERT_TRUE(variant::AppRemoteDatas_Qv::Current().ReviewConfig) << "a fresh install reviews: no bots";
    ASSERT_TRUE(StepUntil([&] { return data->IsLoaded; }));
    engine::Time::SetTimeScale(0.f);  // the loading screen pauses nothing, but the wait is real time anyway
    AddWorld(3);
    StepSeconds(0.45);
    EXPECT_FALSE(gameplay->IsInitialized);
    StepSeconds(0.1);
    EXPECT_TRUE(gameplay->IsInitialized);
}

TEST_F(RoomManager, ANoHouseWorldIsAClearErrorAndTheChainStillEnds) {
    ASSERT_TRUE(StepUntil([&] { return data->IsLoaded; }));
    testsupport::LogCapture log;
    AddWorld(0);
    StepSeconds(0.6);
    EXPECT_FALSE(gameplay->PlayerHouse);
    EXPECT_TRUE(log.Contains("has no empty house for the player"));
    EXPECT_TRUE(gameplay->IsInitialized) << "the loading screen does not wait forever";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(RoomManager, BeforeTheDataIsLoadedItDoesNothing) {
    auto& manager = AddWorld(2);
    StepSeconds(1.0);
    EXPECT_FALSE(gameplay->RoomManager);
    EXPECT_EQ(Types(manager), (std::vector<HouseType>{HouseType::Player_Qv, HouseType::Bot_Qv}))
        << "left as they were";
    EXPECT_FALSE(gameplay->IsInitialized);
}

TEST_F(RoomManager, CountsTheStealsBroughtHome) {
    auto& manager = AddWorld(0);
    StepSeconds(2.0);
    manager.AddTimeSteal();
    manager.AddTimeSteal();
    EXPECT_EQ(manager.stealCount, 2);
    EXPECT_FLOAT_EQ(manager.lastTimeSteal, engine::Time::time());
}

// Out of review mode, with the town's catalogue: bot houses and the steal waves.
class RoomManagerWithBots : public RoomManager {
protected:
    RoomManagerWithBots() {
        world = MakeWorld("town", "", 4);
        Add<variant::WorldLoader_Qv>("WorldLoader").currentWorld = world;
        Add<variant::AppRemoteDatas_Qv>("RemoteDatas").ReviewConfig = false;
    }
    // Left inactive: the test sets its values, then starts it.
    WorldManager_Qv& AddWorld(int houses, int botHouses) {
        engine::GameObject& go = engine::GameObject::Create("RoomManager");
        go.SetActive(false);
        auto& manager = go.AddComponent<WorldManager_Qv>();
        manager.botHouseNumb = botHouses;
        manager.data = world;
        for (int i = 0; i < houses; ++i) {
            engine::GameObject* house =
                engine::Instantiate(engine::Prefab::Find(content::kVariantHousePrefab),
                                    {10.f * float(i), 0.f, 20.f}, engine::Quaternion::identity);
            manager.houses.emplace_back(house->GetComponent<WorkerHouse_Qv>());
        }
        return manager;
    }
    std::shared_ptr<variant::WorldData_Qv> world;
};

TEST_F(RoomManagerWithBots, FillsAtMostItsBotHousesOneAFrameEachNamedThenLetsTheLoadingScreenClose) {
    ASSERT_TRUE(StepUntil([&] { return data->IsLoaded; }));
    auto& manager = AddWorld(4, 5);
    manager.nameData = std::make_shared<ZdBot::NameDatas>();
    manager.nameData->Names = {"Rusty"};
    std::vector<int> namedAtFrame;
    auto sub = WorldManager_Qv::OnBotHouseReady.Subscribe(
        [&](WorkerHouse_Qv&, engine::GameObject*, const std::string&) {
            namedAtFrame.push_back(engine::Time::frameCount());
        });
    manager.gameObject().SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return gameplay->IsInitialized; }, 2.0));
    EXPECT_EQ(manager.GetBotHouses().size(), 3u) << "four houses: the player's and three for bots";
    ASSERT_EQ(namedAtFrame.size(), 3u);
    EXPECT_LT(namedAtFrame[0], namedAtFrame[1]);
    EXPECT_LT(namedAtFrame[1], namedAtFrame[2]);
    for (WorkerHouse_Qv* house : manager.GetBotHouses()) {
        EXPECT_EQ(house->Name(), "Rusty");
        EXPECT_GE(house->GetUsingSlots().size(), 2u);
        EXPECT_TRUE(house->locker->IsLocked);
    }
}

TEST_F(RoomManagerWithBots, AWaveLocksABotHouseAndSendsItOutOnlyOnceTheWorldHasEarnedEnoughAndNoBotIsOut) {
    ASSERT_TRUE(StepUntil([&] { return data->IsLoaded; }));
    auto& manager = AddWorld(3, 2);
    manager.maxBotSteal = 1;
    manager.maxTimeSteal = 2;
    manager.delaySteal = 60.f;
    manager.updateStealTimer = foundation::RandomCooldownTimer(1.f, 1.f);
    manager.stealThreshold = BigNumber(1000.0);
    int sent = 0;
    auto sub = WorldManager_Qv::OnSendStealers.Subscribe([&](WorkerHouse_Qv&) { ++sent; });
    manager.gameObject().SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return gameplay->IsInitialized; }, 2.0));
    for (WorkerHouse_Qv* house : manager.GetBotHouses()) house->locker->Unlock();
    StepSeconds(5.0);
    EXPECT_EQ(sent, 0) << "below the threshold no bot steals";
    world->SetTotalMoneyEarned(BigNumber(1000.0));
    ASSERT_TRUE(StepUntil([&] { return sent == 1; }, 3.0));
    int locked = 0;
    for (WorkerHouse_Qv* house : manager.GetBotHouses()) locked += house->locker->IsLocked ? 1 : 0;
    EXPECT_EQ(locked, 1) << "the bot sent out locks its house";
    manager.SetStealing(true);
    StepSeconds(5.0);
    EXPECT_EQ(sent, 1) << "no wave while a bot is out";
    manager.SetStealing(false);
    manager.AddTimeSteal();
    manager.AddTimeSteal();
    StepSeconds(5.0);
    EXPECT_EQ(sent, 1) << "two steals in a wave: the next waits a minute after the last";
    StepSeconds(60.0);
    EXPECT_GE(sent, 2);
}

}  // namespace
