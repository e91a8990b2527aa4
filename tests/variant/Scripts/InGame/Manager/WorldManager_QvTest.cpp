#include "variant/Scripts/InGame/Manager/WorldManager_Qv.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Prefab.h"
#include "support/VariantTest.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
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

}  // namespace
