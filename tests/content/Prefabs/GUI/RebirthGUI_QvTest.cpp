/*
 * Checks what a rebirth costs and gives when it is claimed from its popup, by button, by video or
 * by a direct call. The fixture boots the lava world and closes the mode menu; a test then sets
 * the speed, may seat workers in the player's house, and opens the popup. A claim should reset the
 * speed, raise the jump and the money multiplier, take the required workers and move the popup to
 * the next rebirth. A refused claim or a failed video should leave all that alone.
 */
#include "game/GUI/RebirthGUI_Qv.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/GameDataTest.h"
#include "support/InputDriver.h"

namespace {
using HjExtension::GUI::GUIController;
using testsupport::InputDriver;

// The real boot into the lava world (base speed 5; the first rebirth needs 12 and gives up "lv03"),
// the mode menu put away and the rebirth popup open over the play screen.
class RebirthPopup : public testsupport::GameDataTest {
protected:
    RebirthPopup() {
        content::RegisterAll();
        runtime().Boot(content::kBootScene);
        EXPECT_TRUE(StepUntil([] { return game::AppManagerBrk_Qv::Ins()->IsInitialized(); }, 30.0, 0.05f));
        GUIController::Ins().Close<game::ModeGUI_Qv>();
        StepSeconds(0.5);
        // Both are plain pointers that own nothing, taken after the boot because neither object
        // can be counted on before it. They hold only while the world stays loaded, and no test
        // here switches worlds.
        data = game::DataManagerBrk_Qv::Ins();
        house = game::GameplayManagerBrk_Qv::Ins()->PlayerHouse.get();
    }
    void Open() {
        popup = GUIController::Ins().Open<game::RebirthGUI_Qv>();
        StepSeconds(0.5);  // the buttons bind when the popup starts
    }
    // Seats a worker of the current world in the player's next free slot.
    void Seat(const std::string& workerId) {
        // Each call takes another free slot, so calling it three times with one ID seats three
        // workers. A failed ASSERT leaves only this helper, and the test itself carries on.
        const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
        ASSERT_TRUE(world && world->AllWorkers && house);
        auto worker = world->AllWorkers->GetData(workerId);
        ASSERT_NE(worker, nullptr) << workerId;
        game::WorkerSlotBrk_Qv* slot = house->GetAvailableSlot();
        ASSERT_NE(slot, nullptr);
        slot->InitWorker(worker);
    }
    // Counts by data ID over all the slots, passing over missing slots and those without a worker.
    int Seated(const std::string& workerId) const {
        int count = 0;
        for (const auto& slot : house->slots) {
            const game::WorkerBrk_Qv* worker = slot ? slot->Worker_Qv() : nullptr;
            if (worker && worker->Data && worker->Data->ID == workerId) ++count;
        }
        return count;
    }
    std::shared_ptr<game::RebirthData_Qv> Rebirth(int index) const { return data->Rebirth->Datas.at(index); }

    game::DataManagerBrk_Qv* data = nullptr;
    game::WorkerHouseBrk_Qv* house = nullptr;
    game::RebirthGUI_Qv* popup = nullptr;
};

TEST_F(RebirthPopup, AVideoClaimsAtTooLittleSpeedAndStillResetsTheSpeed) {
    ASSERT_TRUE(data && data->Rebirth && house);
    data->SetSpeed(2);  // speed value 7 of 12
    data->SetJump(4);
    Seat("lv03");
    Seat("lv01");
    Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->cashMultText->text, "x150%");
    EXPECT_EQ(popup->slotText->text, "+3 Jump");
    InputDriver::Tap(popup->watchRebirthButton->gameObject());
    // The claim comes through only after the video, so ownership is waited for; the extra frame
    // then lets the popup and the data settle before they are read.
    ASSERT_TRUE(StepUntil([&] { return Rebirth(0)->IsOwned(); }, 10.0));
    StepFrame();
    EXPECT_EQ(data->Speed(), 0);
    // Unlike the speed, the jump is kept and grows by the rebirth's JumpHeight on top of the 4 set
    // above.
    EXPECT_EQ(data->Jump(), 4 + Rebirth(0)->JumpHeight);
    EXPECT_FLOAT_EQ(data->MoneyMult, 1.5f) << "the data manager takes the claimed multiplier";
    EXPECT_EQ(Seated("lv03"), 0) << "the required worker is given up";
    // "lv01" is not required by this rebirth, so it must keep its seat.
    EXPECT_EQ(Seated("lv01"), 1);
    EXPECT_EQ(popup->currentData, Rebirth(1)) << "the popup moves on";
    EXPECT_EQ(popup->cashMultText->text, "x200%");
    // The whole list is compared, so an event sent twice fails as surely as one with the wrong
    // text.
    EXPECT_EQ(SentEvents("rebirth"), std::vector<std::string>{"id=rebirth1 mode=LvMode "});
}

// The base speed of 5 counts towards the 12, so 6 falls one short and 7 just reaches it. No worker
// is seated here, so the claim that succeeds also shows that a missing worker does not stand in
// the way.
TEST_F(RebirthPopup, ClaimByButtonNeedsTheSpeedAndExactlyEnoughIsEnough) {
    data->SetSpeed(6);  // 11 of 12
    Open();
    InputDriver::Tap(popup->rebirthButton->gameObject());
    StepFrame();
    EXPECT_FALSE(Rebirth(0)->IsOwned());
    EXPECT_EQ(game::AppManagerBrk_Qv::Ins()->LastNotice(), "You dont have enough speed");
    EXPECT_EQ(data->Speed(), 6) << "a refused claim changes nothing";

    data->SetSpeed(7);  // 12 of 12
    StepSeconds(0.3);
    InputDriver::Tap(popup->rebirthButton->gameObject());
    StepFrame();
    EXPECT_TRUE(Rebirth(0)->IsOwned());
    EXPECT_EQ(data->Speed(), 0);
}

TEST_F(RebirthPopup, AFailedVideoChangesNothing) {
    // Makes the rewarded video end without being watched through, so no reward is due.
    services().ads.rewardedWatchedToEnd = false;
    data->SetSpeed(3);
    Seat("lv03");
    Open();
    InputDriver::Tap(popup->watchRebirthButton->gameObject());
    // A fixed wait, because there is no change to wait for; a wrongly granted claim needs the time
    // to show itself.
    StepSeconds(5.0);
    EXPECT_FALSE(Rebirth(0)->IsOwned());
    EXPECT_EQ(data->Speed(), 3);
    EXPECT_EQ(Seated("lv03"), 1);
    EXPECT_EQ(popup->currentData, Rebirth(0));
}

TEST_F(RebirthPopup, EachEntryGivesUpAtMostOneWorkerAndMissingOnesDoNotBlock) {
    // Kept in its own pointer, since the list it comes from is replaced on the next line and the
    // worker is needed again further down.
    const auto lv03 = Rebirth(0)->RequireWorkers.at(0);
    // The same worker is asked for twice, along with one that is not seated. Of three seated
    // "lv03", each of its two entries takes one, which leaves one.
    Rebirth(0)->RequireWorkers = {lv03, lv03, Rebirth(1)->RequireWorkers.at(0)};
    for (int i = 0; i < 3; ++i) Seat("lv03");
    Open();
    // Called directly with no speed set, so the claim passes without the check the button makes
    // and the test is about the workers alone.
    popup->Rebirth();
    EXPECT_TRUE(Rebirth(0)->IsOwned());
    EXPECT_EQ(Seated("lv03"), 1) << "two entries, two workers";

    // Two entries now meet the single "lv03" left over: the first takes it, the second finds
    // nothing, and the rebirth is still claimed.
    Rebirth(1)->RequireWorkers = {lv03, lv03};
    popup->Rebirth();
    EXPECT_TRUE(Rebirth(1)->IsOwned());
    EXPECT_EQ(Seated("lv03"), 0) << "the second entry finds none left";
}

TEST_F(RebirthPopup, AfterTheLastClaimOnlyTheMaxGroupShows) {
    data->SetSpeed(100);
    Open();
    // One round for each of the three rebirths, indexes 0 to 2.
    for (int i = 0; i < 3; ++i) {
        InputDriver::Tap(popup->rebirthButton->gameObject());
        StepSeconds(0.3);
        // A claim puts the speed back to 0, so it has to be filled up again or the next tap would
        // be refused.
        data->SetSpeed(100);
    }
    // With nothing left to claim the search gives null, while the last owned rebirth is the third,
    // whose multiplier stays in force.
    EXPECT_EQ(data->Rebirth->GetFirstRebirth(), nullptr);
    EXPECT_EQ(data->Rebirth->GetLastOwn(), Rebirth(2));
    EXPECT_TRUE(popup->maxGroup->activeSelf());
    EXPECT_FALSE(popup->rebirthGroup->activeSelf());
    EXPECT_FLOAT_EQ(data->MoneyMult, Rebirth(2)->MoneyMult);
}

}  // namespace
