#include "variant/Scripts/InGame/Map/WorkerUtilities_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "tests/variant/ConveyorSupport.h"
#include "variant/Scripts/GUI/GetMissingGUI_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"

namespace {

struct OfferCase {
    int highest;  // Index of the highest bought worker
    int index;    // of the missed worker
    bool offered;
};
class MissedWorkerOffer : public testsupport::EngineTest, public testing::WithParamInterface<OfferCase> {};

// Until the tenth worker only workers beyond the highest bought one are offered; from then on that one
// too; never more than maxGap beyond it.
TEST_P(MissedWorkerOffer, OffersOnlyWorkersJustAheadOfTheHighestBought) {
    auto& utilities = engine::GameObject::Create("Utilities").AddComponent<variant::WorkerUtilities_Qv>();
    utilities.maxGap = 2;
    const OfferCase& c = GetParam();
    EXPECT_EQ(utilities.Qualifies(c.index, c.highest), c.offered) << c.highest << " " << c.index;
}

INSTANTIATE_TEST_SUITE_P(Cases, MissedWorkerOffer,
                         testing::Values(OfferCase{3, 3, false}, OfferCase{3, 4, true}, OfferCase{3, 5, true},
                                         OfferCase{3, 6, false}, OfferCase{9, 9, false},
                                         OfferCase{12, 11, false}, OfferCase{12, 12, true},
                                         OfferCase{12, 13, true}, OfferCase{12, 14, true},
                                         OfferCase{12, 15, false}));

// The missed-worker offer in the conveyor world, opening the shipped popup.
class MissedWorkerPopupTest : public varianttest::ConveyorTest {};

// A missed worker that qualifies opens the popup; each refusal lengthens the next wait.
TEST_F(MissedWorkerPopupTest, ThreeRefusalsWithBase60AndIncrease30MakeTheNextWait150) {
    auto& remote = Add<variant::AppRemoteDatas_Qv>("RemoteDatas");
    remote.ReviewConfig = false;
    auto& utilities = Add<variant::WorkerUtilities_Qv>("Utilities");
    utilities.baseTime = 60.f;
    utilities.increaseTime = 30.f;
    utilities.maxGap = 2;
    StepFrame();
    for (int refusal = 1; refusal <= 3; ++refusal) {
        StepSeconds(utilities.timer->timeDelay + 1.f);
        utilities.CheckShowMissWorker(Worker(1));
        auto* offer = engine::FindObjectOfType<variant::GetMissingGUI_Qv>();
        ASSERT_TRUE(offer && offer->gameObject().activeSelf()) << refusal;
        offer->Close();
        StepSeconds(1.0);
    }
    EXPECT_FLOAT_EQ(utilities.timer->timeDelay, 150.f);
    EXPECT_EQ(utilities.rejectCount, 3);
}

TEST_F(MissedWorkerPopupTest, InReviewModeNoOfferOpensYetTheDueCheckWaitsAFullDelayAgain) {
    auto& remote = Add<variant::AppRemoteDatas_Qv>("RemoteDatas");
    remote.ReviewConfig = true;
    auto& utilities = Add<variant::WorkerUtilities_Qv>("Utilities");
    utilities.baseTime = 10.f;
    utilities.maxGap = 2;
    StepSeconds(11.0);
    utilities.CheckShowMissWorker(Worker(1));
    EXPECT_EQ(engine::FindObjectOfType<variant::GetMissingGUI_Qv>(), nullptr);
    remote.ReviewConfig = false;
    StepSeconds(5.0);
    utilities.CheckShowMissWorker(Worker(1));
    EXPECT_EQ(engine::FindObjectOfType<variant::GetMissingGUI_Qv>(), nullptr) << "the timer was re-armed";
    StepSeconds(6.0);
    utilities.CheckShowMissWorker(Worker(1));
    EXPECT_NE(engine::FindObjectOfType<variant::GetMissingGUI_Qv>(), nullptr);
}

}  // namespace
