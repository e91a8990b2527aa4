/*
 * Plays one purchase from end to end on the shipped content: boot, close the opening popup, wait
 * for a worker the start money covers, buy it by its button and follow it to its seat. Each stage
 * waits for the state the next one needs, with a time limit, so a stall fails at the stage where
 * it happens. Money is compared across the tap, and the log is captured from before the boot so
 * that errors at any stage count.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/InputDriver.h"
#include "support/ServicesTest.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/InformationGUI_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerGenerator_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButton_Qv.h"

namespace {
using variant::Worker_Qv;

// The variant on the shipped content from its boot scene: a worker the money pays for comes down the
// conveyor, the player stands by it and taps its buy button, and it walks home into a seat.
class ConveyorScenario : public testsupport::ServicesTest {
protected:
    ConveyorScenario() { content::RegisterAll(); }

    // Gives the first worker in the generator's order whose price is at most the current world's
    // money, so an exact match counts as affordable. Null means none fits yet, which is why the
    // test polls it. Entries that are null or have no data are passed over.
    static Worker_Qv* AffordableWorker() {
        const auto world = variant::WorldLoader_Qv::CurrentWorld();
        for (const auto& worker : variant::WorkerGenerator_Qv::Ins()->workers) {
            if (worker && worker->Data && worker->Data->Price <= world->Money()) return worker.get();
        }
        return nullptr;
    }
};

TEST_F(ConveyorScenario, APlayerByAWorkerTapsItsBuyButtonAndTheWorkerWalksIntoHisHouse) {
    testsupport::LogCapture log;
    runtime().Boot(content::kVariantBootScene);
    ASSERT_TRUE(StepUntil(
        [] {
            const auto* app = variant::AppManager_Qv::Ins();
            return app && app->IsInitialized;
        },
        30.0));
    // The information popup that opens with play pauses the game until it is closed.
    auto* information = engine::FindObjectOfType<variant::InformationGUI_Qv>();
    ASSERT_TRUE(information && !information->closeButtons.empty());
    testsupport::InputDriver::Tap(information->closeButtons.front()->gameObject());
    ASSERT_TRUE(StepUntil([&] { return !information->gameObject().activeSelf(); }));
    ASSERT_NE(variant::WorkerGenerator_Qv::Ins(), nullptr);
    ASSERT_TRUE(StepUntil([] { return AffordableWorker() != nullptr; }, 120.0))
        << "nothing the start money pays";
    // No frame is stepped between the wait and this second lookup, so it can be dereferenced
    // without another check.
    Worker_Qv& worker = *AffordableWorker();
    const auto world = variant::WorldLoader_Qv::CurrentWorld();
    // Taken before the tap, as the purchase changes the world's money.
    const foundation::BigNumber before = world->Money();

    variant::Player_Qv& player = *variant::GameplayManager_Qv::Ins()->player;
    // The buy button shows for a player who is near, so he is put on the worker's spot rather than
    // walked there.
    player.transform().SetPosition(worker.transform().position());
    StepFrames(2);  // his trigger check shows the button, which is placed over the worker
    ASSERT_NE(worker.buyButton->Shown(), nullptr);
    testsupport::InputDriver::Tap(worker.buyButton->Shown()->gameObject());
    StepFrame();
    ASSERT_TRUE(worker.isBought);
    EXPECT_EQ(world->Money().ToString(), (before - worker.Data->Price).ToString());

    const variant::WorkerHouse_Qv& house = *variant::GameplayManager_Qv::Ins()->PlayerHouse;
    const variant::WorkerSlot_Qv* slot = worker.CurrentSlot.get();
    // The seat is assigned with the purchase, before the walk is over.
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->House.get(), &house);
    // The wait runs a second past the worker's own limit, so the cleared flag alone would not show
    // that it arrived; the log check below does.
    ASSERT_TRUE(StepUntil([&] { return !worker.isMovingToSlot; }, Worker_Qv::kMoveToSlotTimeout + 1.0));
    EXPECT_EQ(log.Count("did not reach"), 0) << "it walked all the way";
    EXPECT_EQ(worker.transform().parent(), slot->characterSlot.get());
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

}  // namespace
