/*
 * Tests a ladder of rebirths: the speed each one requires and how far the player has climbed. The
 * requirement comes from the rebirth itself or, when a remote switch is on, from a start speed and
 * a step multiplied by its position in the list. Progress is worked out from the saved owned
 * flags, so claiming a rebirth moves the first open and the last owned one along.
 */
#include "game/Gameplay/Rebirth/RebirthData_Qv.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using game::ListRebirthData_Qv;
using game::RebirthData_Qv;

// Four rebirths needing 50, 40, 30 and 20 of their own; the remote switch of the case.
class RebirthLadder : public testsupport::GameDataTest {
protected:
    RebirthLadder() {
        for (int i = 0; i < 4; ++i) {
            auto rebirth = std::make_shared<RebirthData_Qv>();
            rebirth->ID = "rb" + std::to_string(i);
            // These fall with the position while the remote ladder rises, so a value taken from
            // the wrong source can't pass by chance.
            rebirth->RequireSpeed = 50 - 10 * i;
            rebirth->Manager = list;
            list->Datas.push_back(rebirth);
        }
    }
    // Initialized before the constructor body although it stands below it, so the loop can already
    // use it.
    std::shared_ptr<ListRebirthData_Qv> list = std::make_shared<ListRebirthData_Qv>();
    game::AppRemoteDatasBrk_Qv& remote = Add<game::AppRemoteDatasBrk_Qv>("Remote");
};

TEST_F(RebirthLadder, RequiredSpeedIsOwnOrTheRemoteLadderByPosition) {
    EXPECT_EQ(list->Datas[2]->GetRequireSpeed(), 30) << "switch off: the rebirth's own";
    remote.UseRebirthNew = true;
    EXPECT_EQ(list->Datas[0]->GetRequireSpeed(), 12);
    EXPECT_EQ(list->Datas[2]->GetRequireSpeed(), 28) << "12 + 8 x 2, whatever its own";
    RebirthData_Qv loose;
    loose.RequireSpeed = 99;
    EXPECT_EQ(loose.GetRequireSpeed(), 12) << "no list: the start speed";
    // The remote values are read at the time of the call: the next result is 5 + 3 x 3 = 14 with
    // no rebuilding of the list.
    remote.RebirthStartSpeed = 5;
    remote.RebirthSpeedStep = 3;
    EXPECT_EQ(list->Datas[3]->GetRequireSpeed(), 14);
}

TEST_F(RebirthLadder, ProgressFollowsTheSavedOwnedFlags) {
    EXPECT_EQ(list->GetFirstRebirth(), list->Datas[0]);
    EXPECT_EQ(list->GetLastOwn(), nullptr);
    EXPECT_EQ(list->GetClaimedCount(), 0);
    int claims = 0;
    // The event carries no argument, so the test can count claims but not tell which rebirth was
    // claimed.
    const auto counting = RebirthData_Qv::OnClaimed.Subscribe([&] { ++claims; });
    list->Datas[0]->Claim();
    list->Datas[1]->Claim();
    EXPECT_EQ(claims, 2);
    // The first one not yet owned, so it moves from index 0 to index 2 after two claims.
    EXPECT_EQ(list->GetFirstRebirth(), list->Datas[2]);
    EXPECT_EQ(list->GetLastOwn(), list->Datas[1]);
    EXPECT_EQ(list->GetClaimedCount(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FEATURE_OWNED_rb1", 0), 1) << "the claim is the saved owned flag";
    list->Datas[2]->Claim();
    list->Datas[3]->Claim();
    // Callers must expect null at both ends of the ladder: here when nothing is left to claim, and
    // from GetLastOwn before the first claim.
    EXPECT_EQ(list->GetFirstRebirth(), nullptr) << "all owned";
    EXPECT_EQ(list->GetLastOwn(), list->Datas[3]);
}

}  // namespace
