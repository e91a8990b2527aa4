/*
 * Plays through the stands and gates in the world where a watched video earns a pet, a wing, a
 * worker or entry to a place. The shared fixture registers the real content, builds a world and a
 * player and records the placement name of each requested video. A test sets up its stand, steps a
 * frame so it reads its data, then clicks the button; with the cheating ad service the reward
 * arrives within that click. The checks cover ownership, the visible objects, the player's hands
 * and saved values, and some build a second stand or gate to act as the next load.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Builders/ChildObject.h"
#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/GetPoint/GetPetPoint_Qv.h"
#include "game/Gameplay/GetPoint/GetWingPoint_Qv.h"
#include "game/Gameplay/GetPoint/GetWorkerPointBrk_Qv.h"
#include "game/Gameplay/GetPoint/SlotUnlockButton_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "publisher/Ads/AdManager.h"
#include "tests/game/Gameplay/Pet/PetTestSupport.h"

namespace {
using engine::GameObject;
using engine::Prefab;

// The real content registered, a lava world with a worker ladder, the player and a cheating ad service
// (every video pays) whose placements are recorded.
class Pedestal : public pettest::PetTest {
protected:
    Pedestal() {
        // Registration has to come first, because the Prefab::Find calls below look up what it
        // registers. The world goes to the loader before the player is created.
        content::RegisterAll();
        world = MakeWorld("lava", 5);
        world->WorkerTemplate = Prefab::Find(content::kWorkerPrefab);
        AddLoader(world);
        ads = &AddAdManager();
        ads->IsCheating = true;
        player = engine::Instantiate<game::PlayerBrk_Qv>(Prefab::Find(content::kPlayerPrefab));
        StepFrame();
    }
    // A stand of type T with its visible group and model parent and a watch button under the group.
    template <typename T>
    T& MakeStand(const char* name) {
        // The stand is returned without data. A test must fill that in before its next StepFrame,
        // when the stand writes its text and creates its model.
        GameObject& root = GameObject::Create(name);
        auto& stand = root.AddComponent<T>();
        GameObject& main = content::CreateChild(root, "Main");
        stand.main = main;
        stand.modelParent = content::CreateChild(main, "Model").transform();
        stand.watchButton = content::CreateChild(main, "Watch").AddComponent<game::WatchAdsButtonBrk_Qv>();
        return stand;
    }
    // Writes the saved count directly, so a test can start one video short of the price without
    // watching the earlier ones.
    void SetWatched(int count) { engine::PlayerPrefs::SetInt("unlock_watch_count", count); }

    std::shared_ptr<game::WorldDataBrk_Qv> world;
    publisher::AdManager* ads = nullptr;
    game::PlayerBrk_Qv* player = nullptr;
    std::vector<std::string> placements;
    // The event is static and the handler captures this fixture. Members are destroyed in reverse
    // order, so the subscription, declared after the list it appends to, goes first.
    engine::Subscription onCallShowAds = publisher::AdManager::OnCallShowAds.Subscribe(
        [this](std::string, std::string location, bool) { placements.push_back(location); });
};

TEST_F(Pedestal, PetStandShowsItsBonusAndGivesThePetForItsVideos) {
    auto pets = MakeCatalogue({0.5f, 0.1f});
    auto& stand = MakeStand<game::GetPetPoint_Qv>("PetStand");
    stand.data = pets->Datas[0];
    stand.boostText = content::CreateChild(stand.gameObject(), "Boost").AddComponent<engine::Text>();
    StepFrame();
    EXPECT_EQ(stand.boostText->text, "<bounce><rainb>+50%</rainb></bounce>");
    EXPECT_EQ(stand.watchButton->location, "get_skin_map_p0");
    EXPECT_EQ(stand.watchButton->total, 2);
    // A fatal check, because the next line dereferences the model.
    ASSERT_NE(stand.Model(), nullptr);
    EXPECT_EQ(stand.Model()->transform().parent(), stand.modelParent.get());

    // One video counted before and one by the click make two, the total shown on the button. The
    // recorded placements hold a single entry, as the first video was never requested.
    SetWatched(1);
    stand.watchButton->OnClickUIButton();  // one more video: the price of two is reached
    EXPECT_TRUE(pets->Datas[0]->IsOwned());
    // Of the bonuses 0.5 and 0.1 this pet has the larger, so it is the one equipped.
    EXPECT_TRUE(pets->Datas[0]->IsUsing()) << "owning re-equips the best";
    EXPECT_TRUE(pets->Datas[1]->IsUnlocked());
    EXPECT_FALSE(stand.main->activeSelf());
    EXPECT_FALSE(stand.watchButton->interactable);
    EXPECT_EQ(placements, (std::vector<std::string>{"get_skin_map_p0"}));
}

TEST_F(Pedestal, APetOwnedElsewhereEmptiesTheStandNowAndOnTheNextLoad) {
    auto pets = MakeCatalogue({0.2f});
    auto& stand = MakeStand<game::GetPetPoint_Qv>("PetStand");
    stand.data = pets->Datas[0];
    StepFrame();
    // Ownership changes without the stand's button and no frame follows, so the stand has to react
    // during the Own call.
    pets->Datas[0]->Own("");  // bought in the pet window
    EXPECT_FALSE(stand.main->activeSelf());

    auto& next = MakeStand<game::GetPetPoint_Qv>("NextLoad");
    next.data = pets->Datas[0];
    // A stand that starts with an owned pet hides both its group and its button and never creates
    // a model, unlike the first one, which had to clear itself.
    StepFrame();
    EXPECT_FALSE(next.main->activeSelf());
    EXPECT_FALSE(next.watchButton->gameObject().activeSelf());
    EXPECT_EQ(next.Model(), nullptr);
}

TEST_F(Pedestal, WingStandShowsTheSpeedBoostAndOwnsTheWing) {
    auto wings = std::make_shared<game::ListShopDataBrk_Qv>();
    wings->ID = "wings";
    auto wing = std::make_shared<game::WingData_Qv>();
    wing->ID = "angel";
    // At a price of one video a single click is enough, so no earlier count is written here.
    wing->AdPrice = 1;
    wing->BoostSpeed = 0.125f;
    wing->Manager = wings;
    wings->Datas.push_back(wing);
    auto& stand = MakeStand<game::GetWingPoint_Qv>("WingStand");
    stand.skinData = wing;
    stand.speedBoostText = content::CreateChild(stand.gameObject(), "Boost").AddComponent<engine::Text>();
    StepFrame();
    // 0.125 is 12.5 per cent; the text shows it as 12, without the half.
    EXPECT_EQ(stand.speedBoostText->text, "SPEED <bounce><rainb>+12%</rainb></bounce>");
    stand.watchButton->OnClickUIButton();
    EXPECT_TRUE(wing->IsOwned());
    EXPECT_TRUE(wing->IsUsing());
    EXPECT_FALSE(stand.main->activeSelf());
}

// A worker stand offering ladder worker 2 beside a bot house.
class WorkerStand : public Pedestal {
protected:
    // Runs after the base constructor, so the content, the world and the player exist by now. The
    // frame at the end lets the stand put its first worker on offer.
    WorkerStand() {
        GameObject& root = GameObject::Create("WorkerStand");
        stand = &root.AddComponent<game::GetWorkerPointBrk_Qv>();
        stand->data = world->Workers->Datas[2];
        stand->workerTemplate = Prefab::Find(content::kWorkerPrefab);
        stand->spawnPoint = content::CreateChild(root, "Spawn").transform();
        stand->qualityZoneParent = content::CreateChild(root, "Zone").transform();
        stand->watchButton = content::CreateChild(root, "Watch").AddComponent<game::WatchAdsButtonBrk_Qv>();
        StepFrame();
    }
    // The player's collector, reached through the static accessor; it needs the player that the
    // base fixture created.
    game::WorkerCollectorBrk_Qv& Hands() { return *game::PlayerBrk_Qv::Collector(); }

    game::GetWorkerPointBrk_Qv* stand = nullptr;
};

TEST_F(WorkerStand, TakingTheWorkerPoolsAFieldWorkerCarriedAndRestocks) {
    ASSERT_NE(stand->worker.get(), nullptr);
    EXPECT_EQ(stand->watchButton->location, "get_worker_map_w2");
    // Kept in a local, because the stand's own pointer moves on to the next worker as soon as this
    // one is taken.
    game::WorkerBrk_Qv* offered = stand->worker.get();
    // Spawned from the same prefab as the stand's workers, so both share a pool. It has never been
    // in a slot and therefore has no place to return to except that pool.
    auto* carried =
        foundation::PoolObjects::Ins().Spawn<game::WorkerBrk_Qv>(Prefab::Find(content::kWorkerPrefab));
    carried->SetData(world->Workers->Datas[0]);
    Hands().Collect(carried);

    stand->watchButton->OnClickUIButton();

    EXPECT_EQ(Hands().CollectedWorker.get(), offered);
    // The carried one went back to the pool, and the pool hands it out again as the fresh stand worker.
    EXPECT_EQ(stand->worker.get(), carried);
    // The recycled object last carried the data of worker 0, so the stand must have set its own
    // worker's data again.
    EXPECT_EQ(stand->worker->Data, world->Workers->Datas[2]);
    EXPECT_EQ(stand->worker->transform().parent(), stand->spawnPoint.get());
}

TEST_F(WorkerStand, AWorkerCarriedOutOfASlotGoesBackToItBeforeTheNewOneIsTaken) {
    auto* house = engine::Instantiate(Prefab::Find(content::kWorkerHousePrefab))
                      ->GetComponent<game::WorkerHouseBrk_Qv>();
    StepFrame();
    game::WorkerSlotBrk_Qv& slot = *house->slots[0];
    // Fills the slot with worker 1 and takes it out again: the worker is now in the player's hands
    // while the slot still counts it as being stolen.
    slot.InitWorker(world->Workers->Datas[1]);
    slot.StealWorker();
    // The collector holds its worker through a more general type, so a cast is needed before it
    // can be compared with the slot's.
    auto* stolen = dynamic_cast<game::WorkerBrk_Qv*>(Hands().CollectedWorker.get());
    ASSERT_NE(stolen, nullptr);
    ASSERT_TRUE(slot.IsStealing);

    stand->watchButton->OnClickUIButton();

    EXPECT_FALSE(slot.IsStealing);
    EXPECT_EQ(slot.Worker_Qv(), stolen);
    // Unlike a worker without a slot, this one must not end up in the pool: the slot would then
    // point to an object free to be handed out again.
    EXPECT_FALSE(stolen->IsInPool());
    EXPECT_EQ(Hands().CollectedWorker->DataID(), "w2");
}

class SlotUnlock : public Pedestal {
protected:
    // No frame is stepped here, so a test can still change the ad service before the gate starts.
    SlotUnlock() {
        GameObject& root = GameObject::Create("VipGate");
        gate = &root.AddComponent<game::SlotUnlockButton_Qv>();
        // The number becomes part of both names: the placement get_unlock3 and the saved key
        // unlock_vip_3.
        gate->ID = 3;
        gate->button = content::CreateChild(root, "Button").AddComponent<game::WorldButtonBrk_Qv>();
        gate->unPos = GameObject::Create("Outside").transform();
        gate->unPos->SetPosition({5.f, 0.f, -5.f});
    }
    game::SlotUnlockButton_Qv* gate = nullptr;
};

TEST_F(SlotUnlock, AWatchedVideoOpensThePlaceForGood) {
    StepFrame();
    gate->button->OnClickUIButton();
    EXPECT_EQ(placements, (std::vector<std::string>{"get_unlock3"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlock_vip_3", 0), 1);
    EXPECT_FALSE(gate->gameObject().activeSelf());

    // This gate gets neither a button nor an exit position. The saved value alone must hide it in
    // its first frame.
    auto& again = GameObject::Create("NextLoad").AddComponent<game::SlotUnlockButton_Qv>();
    again.ID = 3;
    StepFrame();
    EXPECT_FALSE(again.gameObject().activeSelf());
}

TEST_F(SlotUnlock, ARefusedVideoSendsThePlayerOutAndKeepsItClosed) {
    // Both settings are needed: cheating would pay without a video, and a fill rate of 0 leaves
    // none to show.
    ads->IsCheating = false;
    services().ads.fillRate = 0.0;  // no video to watch
    StepFrame();
    gate->button->OnClickUIButton();
    // Checks for the key itself, not for a value of 0, so a refusal must write nothing at all.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("unlock_vip_3"));
    EXPECT_TRUE(gate->gameObject().activeSelf());
    EXPECT_EQ(player->transform().position(), engine::Vector3(5.f, 0.f, -5.f));
}

}  // namespace
