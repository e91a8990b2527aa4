/*
 * Drives the buying guide on a running conveyor and watches two separate conditions: needShow,
 * whether the worker still has to be bought, and canShow, whether the money covers the price. The
 * guide line gets an end only while both hold. Money and purchases are changed directly on the
 * world and the worker data, and the guide's reaction is read at once for purchases and after a
 * frame for money.
 */
#include "variant/Scripts/InGame/Map/BuyTutorial_Qv.h"

#include <gtest/gtest.h>

#include <limits>

#include "content/Prefabs/Prefabs.h"
#include "engine/core/Transform.h"
#include "tests/variant/ConveyorSupport.h"

namespace {

using foundation::BigNumber;
using variant::BuyTutorial_Qv;
using variant::Worker_Qv;

// The guide to the catalogue's first worker (price 10) on a conveyor that brings only that worker.
class BuyTutorial_QvTest : public varianttest::ConveyorTest {
protected:
    // showNumb is 1, so a single purchase of worker 0 is enough to end the guide. The line is
    // instantiated here and handed over, because the guide reads it from its line field.
    BuyTutorial_Qv& AddGuide() {
        auto& guide = Add<BuyTutorial_Qv>("BuyTutorial");
        guide.workerData = Worker(0);
        guide.showNumb = 1;
        engine::GameObject* line = engine::Instantiate(engine::Prefab::Find(content::kTutorialLinePrefab));
        guide.line = line->GetComponent<game::TutorialLine_Qv>();
        return guide;
    }
    // Works out the expected target independently of the guide, by full 3D distance from the
    // player. It dereferences player, so a test has to set that first; with no such worker on the
    // conveyor it returns null. On a tie the earlier worker in the list stays.
    Worker_Qv* Nearest() const {
        Worker_Qv* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (Worker_Qv* worker : generator->GetWorker(*Worker(0))) {
            const float d = (worker->transform().position() - player->transform().position()).magnitude();
            if (d < best) {
                best = d;
                nearest = worker;
            }
        }
        return nearest;
    }

    variant::Player_Qv* player = nullptr;
    int finished = 0;
    // OnFinished belongs to the class rather than to one guide, so the fixture can subscribe
    // before AddGuide has created anything.
    engine::Subscription onFinished =
        BuyTutorial_Qv::OnFinished.Subscribe([this](const variant::WorkerData_Qv&) { ++finished; });
};

TEST_F(BuyTutorial_QvTest, LeadsToTheNearestSuchWorkerOnlyWhileTheMoneyCoversItAndBuyingOneEndsItForGood) {
    OnlySpawn(Worker(0));
    player = &AddPlayer({-4.f, 0.f, -4.f});
    gameplay->player = player;
    // One below the price of 10, so needShow and canShow come out different.
    world->SetMoney(BigNumber(9.0));
    BuyTutorial_Qv& guide = AddGuide();
    StartConveyor();
    StepSeconds(2.5);  // a second worker joins the first
    // With a single worker the nearest one would be right by default; two make the choice a real
    // one.
    ASSERT_GE(generator->GetWorker(*Worker(0)).size(), 2u);
    EXPECT_TRUE(guide.needShow);
    EXPECT_FALSE(guide.canShow);
    EXPECT_FALSE(guide.line->end) << "the money does not cover the price";

    world->SetMoney(BigNumber(10.0));
    StepFrame();
    EXPECT_TRUE(guide.canShow) << "exactly the price is enough";
    ASSERT_NE(Nearest(), nullptr);
    EXPECT_EQ(guide.buyingWorker.get(), Nearest());
    EXPECT_EQ(guide.line->start.get(), &player->transform());
    EXPECT_EQ(guide.line->end.get(), &Nearest()->transform());
    EXPECT_FALSE(guide.NeedRefreshWorker());

    // The purchase of worker 1 must not count towards worker 0's showNumb.
    Worker(1)->BeBought();
    EXPECT_TRUE(guide.needShow) << "another worker's purchase";
    Worker(0)->BeBought();
    EXPECT_FALSE(guide.needShow);
    EXPECT_EQ(finished, 1);
    // Money far above the price rules out the other reason for hiding the line: it stays without
    // an end because the guide is finished, not because the player is poor.
    world->SetMoney(BigNumber(1000.0));
    StepFrame();
    EXPECT_FALSE(guide.line->end);
    EXPECT_FALSE(guide.buyingWorker);
    EXPECT_TRUE(guide.NeedRefreshWorker());
}

TEST_F(BuyTutorial_QvTest, AWorkerBoughtEnoughTimesBeforeItStartsShowsNothing) {
    // Set before the guide exists, so it starts with showNumb already reached. That is not a
    // finish, hence no OnFinished below.
    Worker(0)->SetBoughtCount(1);
    BuyTutorial_Qv& guide = AddGuide();
    StepFrame();
    EXPECT_FALSE(guide.needShow);
    EXPECT_TRUE(guide.canShow) << "the world's 50 covers 10";
    EXPECT_EQ(finished, 0);
}

}  // namespace
