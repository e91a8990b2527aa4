/*
 * Takes a conveyor worker through its possible fates: offered by a screen button while the player
 * stands near, bought and walked to a free slot, or carried to the end of its ride and back into
 * the pool. The conveyor tests set the spawn list, speeds, slots and money first, start the
 * conveyor, then step simulated time and compare the worker with its slot, the generator's list
 * and the log. The look and egg tests need no ride: they spawn a worker from the pool, hand it
 * data with SetData and read the info bar it fills.
 */
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "support/InputDriver.h"
#include "tests/variant/ConveyorSupport.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/NavmeshAgentController_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerInforBar_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButton_Qv.h"

namespace {
using testsupport::InputDriver;
using variant::Worker_Qv;
using variant::WorkerSlot_Qv;

// Labels each parameterised case with its own name field instead of an index, so a failure points
// at its row. gtest wants these names unique within a suite and free of spaces.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class ConveyorWorker : public varianttest::ConveyorTest {
protected:
    // The first worker, once the player stands in its button's area and its screen button shows.
    Worker_Qv& StandByFirstWorker(variant::Player_Qv& player) {
        Worker_Qv* worker = FirstWorker();
        player.transform().SetPosition(worker->transform().position());
        StepFrames(2);  // the trigger check, then the button placed over the worker
        return *worker;
    }
    // Null means either that the worker has no buy point or that the point shows nothing at the
    // moment; callers treat both as no button on offer.
    static variant::FollowTransformButton_Qv* Shown(const Worker_Qv& worker) {
        return worker.buyButton ? worker.buyButton->Shown() : nullptr;
    }
    // The slot holds the worker from the moment of purchase, so slot.worker alone is already true
    // during the walk. The new parent and the cleared moving flag are what tell arrival from
    // reservation.
    static bool Seated(const Worker_Qv& worker, const WorkerSlot_Qv& slot) {
        return slot.worker.get() == &worker && worker.transform().parent() == slot.characterSlot.get() &&
               !worker.isMovingToSlot;
    }
};

TEST_F(ConveyorWorker, ATapOnItsButtonBuysItAndItWalksIntoTheFirstFreeSlot) {
    OnlySpawn(Worker(1));  // 100
    // The price is 100, so 150 pays for one worker and leaves the 50 checked below.
    world->SetMoney(BigNumber(150.0));
    Slots()[0]->SetLock(true);  // the first slot that can take it is the second
    std::vector<std::string> bought;
    // Declared after bought, so it is destroyed before the vector its callback writes to.
    auto onBought = Worker_Qv::OnBoughtByPlayer.Subscribe(
        [&](const variant::WorkerData_Qv& w) { bought.push_back(w.ID); });
    StartConveyor();
    variant::Player_Qv& player = AddPlayer({20.f, 0.f, 20.f});
    Worker_Qv& worker = StandByFirstWorker(player);
    variant::FollowTransformButton_Qv* button = Shown(worker);
    ASSERT_NE(button, nullptr);
    InputDriver::Tap(button->gameObject());
    // One frame carries the whole purchase: money, count, event, conveyor list and slot change
    // together, while the walk has only begun.
    StepFrame();

    EXPECT_EQ(world->Money().ToString(), "50");
    EXPECT_EQ(Worker(1)->BoughtCount(), 1);
    EXPECT_EQ(bought, std::vector<std::string>{"w1"});
    EXPECT_TRUE(worker.isBought);
    EXPECT_EQ(Shown(worker), nullptr) << "a bought worker offers no button";
    EXPECT_TRUE(generator->workers.empty()) << "off the conveyor";
    WorkerSlot_Qv& slot = *Slots()[1];
    EXPECT_EQ(slot.worker.get(), &worker) << "the slot is taken before it arrives";
    EXPECT_FALSE(slot.CanGetWorker());
    EXPECT_TRUE(worker.isMovingToSlot);

    testsupport::LogCapture log;
    const engine::Vector3 from = worker.transform().position();
    StepSeconds(1.0);
    EXPECT_LT(engine::Vector3::Distance(worker.transform().position(), slot.movePoint->position()),
              engine::Vector3::Distance(from, slot.movePoint->position()) - 2.f)
        << "it walks, it does not jump";
    ASSERT_TRUE(StepUntil([&] { return Seated(worker, slot); }, Worker_Qv::kMoveToSlotTimeout));
    // Being seated does not prove that the worker walked there, because the timeout seats it too.
    // That path logs a line, so a count of zero shows a real arrival.
    EXPECT_EQ(log.Count("did not reach"), 0);
    EXPECT_EQ(worker.CurrentSlot.get(), &slot);
    EXPECT_FALSE(worker.agent->isActivated);
    StepSeconds(50.0);  // the ride it left would have ended by now
    EXPECT_FALSE(worker.IsInPool());
    EXPECT_TRUE(Seated(worker, slot));
}

// One attempt to buy the worker priced at 100. The expected bought flag and bought count are both
// derived from whether notice is null.
struct RefusalCase {
    const char* name;
    double money;
    bool fullHouse;
    const char* notice;  // none when it buys
    const char* moneyAfter;
};
class ConveyorWorkerBuy : public ConveyorWorker, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ConveyorWorkerBuy, PaysOnlyWhenTheMoneyCoversThePriceAndASlotIsFree) {
    const RefusalCase& c = GetParam();
    OnlySpawn(Worker(1));  // 100
    world->SetMoney(BigNumber(c.money));
    if (c.fullHouse) {
        // With 500 in hand the price is covered, so the refusal can come only from the locked
        // slots.
        for (WorkerSlot_Qv* slot : Slots()) slot->SetLock(true);
    }
    StartConveyor();
    testsupport::LogCapture log;
    Worker_Qv& worker = *FirstWorker();
    worker.Buy();
    worker.Buy();  // a second purchase is ignored
    EXPECT_EQ(world->Money().ToString(), c.moneyAfter);
    EXPECT_EQ(worker.isBought, c.notice == nullptr);
    EXPECT_EQ(Worker(1)->BoughtCount(), c.notice == nullptr ? 1 : 0);
    if (c.notice) {
        // A refusal leaves the worker open to another try, so both Buy calls give the notice and
        // the count is 2.
        EXPECT_EQ(log.Count(std::string("[Notify] ") + c.notice), 2);
        EXPECT_EQ(generator->workers.size(), 1u) << "it keeps riding";
        EXPECT_TRUE(worker.moveTween.IsPlaying());
    }
}

// 100 and 99 lie on either side of the price: the exact sum buys and leaves 0, one less is refused
// and stays 99.
INSTANTIATE_TEST_SUITE_P(Cases, ConveyorWorkerBuy,
                         testing::Values(RefusalCase{"ExactMoney", 100.0, false, nullptr, "0"},
                                         RefusalCase{"TooLittle", 99.0, false, "Not Enough Money", "99"},
                                         RefusalCase{"FullHouse", 500.0, true, "Full Slot", "500"}),
                         CaseName<RefusalCase>);

TEST_F(ConveyorWorker, BoughtAtTheVeryEndOfItsRideItIsNeitherRecycledNorMissed) {
    OnlySpawn(Worker(0));
    generator->workerMoveSpeed = 1.f;
    int missed = 0;
    auto onMissed = Worker_Qv::OnMissed.Subscribe([&](const variant::WorkerData_Qv&) { ++missed; });
    StartConveyor();
    Worker_Qv& worker = *FirstWorker();
    // The purchase comes just before the ride ends, and the half second after it passes that end,
    // where an unbought worker would go back to the pool and count as missed.
    StepSeconds(1.95);
    worker.Buy();
    StepSeconds(0.5);
    EXPECT_EQ(missed, 0);
    EXPECT_FALSE(worker.IsInPool());
    EXPECT_TRUE(worker.isMovingToSlot);
}

// Mended: a slot the worker cannot reach kept it walking for ever.
TEST_F(ConveyorWorker, AWalkThatCannotReachItsSlotEndsSeatedThereAndSaysSo) {
    OnlySpawn(Worker(0));
    WorkerSlot_Qv& slot = *Slots()[0];
    slot.movePoint->SetPosition({100.f, 0.f, 100.f});  // off the mesh, out of reach
    StartConveyor();
    testsupport::LogCapture log;
    Worker_Qv& worker = *FirstWorker();
    worker.Buy();
    // One second before the timeout the worker must still be walking; the next 1.5 s pass the
    // limit by half a second, and the timeout then seats it.
    StepSeconds(Worker_Qv::kMoveToSlotTimeout - 1.f);
    EXPECT_TRUE(worker.isMovingToSlot);
    StepSeconds(1.5);
    EXPECT_TRUE(Seated(worker, slot));
    EXPECT_EQ(log.Count("did not reach slot"), 1);
}

// Mended: a recycled worker's screen button stayed hidden under it, and came back over the next ride the
// pool made of it wherever the player was, as long as no trigger check told the point he had left.
TEST_F(ConveyorWorker, ItsScreenButtonGoesBackToThePoolWithItAndNeverFollowsItsNextRide) {
    OnlySpawn(Worker(0));
    generator->workerMoveSpeed = 1.f;
    // A long spawn delay keeps the conveyor from adding workers of its own, so the next one comes
    // from the CreateWorker call below.
    generator->delaySpawnTime = 100.f;
    StartConveyor();
    variant::Player_Qv& player = AddPlayer({20.f, 0.f, 20.f});
    Worker_Qv& worker = StandByFirstWorker(player);
    variant::FollowTransformButton_Qv* button = Shown(worker);
    ASSERT_NE(button, nullptr);
    player.gameObject().SetActive(false);  // parked: no more checks
    ASSERT_TRUE(StepUntil([&] { return worker.IsInPool(); }));
    EXPECT_TRUE(button->IsInPool());
    EXPECT_EQ(Shown(worker), nullptr);

    generator->CreateWorker();
    ASSERT_EQ(FirstWorker(), &worker) << "the pool gives the same worker back";
    // A few frames give a button left over from the former ride the time to show up again.
    StepFrames(3);
    EXPECT_EQ(Shown(worker), nullptr);
    EXPECT_TRUE(button->IsInPool());
    // He is moved away before he is switched on, so his first checks find him outside. Only after
    // that does standing by the worker count as a new visit that brings up a button.
    player.transform().SetPosition({20.f, 0.f, 20.f});
    player.gameObject().SetActive(true);
    StepFrames(2);  // its checks tell it has left
    StandByFirstWorker(player);
    EXPECT_NE(Shown(worker), nullptr) << "the player's next visit shows a fresh one";
}

struct LookCase {
    const char* name;
    game::Rarity rarity;
    variant::SizeRarity size;
    float scaleSteps;  // of sizeUp over baseSize
    int aura;          // the aura template's index
    bool rarityShown;
    bool godShown;
};
class WorkerLook : public ConveyorWorker, public testing::WithParamInterface<LookCase> {};

TEST_P(WorkerLook, TakesItsSizeAuraAndLabelsFromItsRarity) {
    const LookCase& c = GetParam();
    auto* worker = foundation::PoolObjects::Ins().Spawn<Worker_Qv>(generator->workerTemplate, nullptr);
    ASSERT_NE(worker, nullptr);
    // 1500 is the price and 12 the income per second, which the bar writes as $1.50K and $12/s.
    auto data = MakeWorker("wlook", 0, 1500.0, 12.0);
    data->Name = "Looker";
    data->Rarity = c.rarity;
    data->SizeRarity = c.size;
    worker->SetData(data);
    EXPECT_EQ(worker->gameObject().name(), "Looker");
    // Each step adds one sizeUp to baseSize: Rare gives baseSize + sizeUp, God baseSize + 5 *
    // sizeUp, and a Halloween worker of Common size stays at baseSize.
    EXPECT_FLOAT_EQ(worker->graphic->transform().localScale().x,
                    worker->baseSize + worker->sizeUp * c.scaleSteps);
    ASSERT_TRUE(worker->aura);
    // The aura is a pooled copy and not the template itself, so the two are matched by pool name
    // instead of by address.
    EXPECT_EQ(worker->aura->PoolName(), foundation::PoolObjects::Ins().PoolNameOf(
                                            worker->auraVFXTemplates[static_cast<size_t>(c.aura)]));
    const variant::WorkerInforBar_Qv& bar = *worker->inforBar;
    EXPECT_EQ(bar.nameText->text, "Looker");
    EXPECT_EQ(bar.priceText->text, "$1.50K");
    EXPECT_EQ(bar.incomeText->text, "$12/s");
    EXPECT_EQ(bar.rarityText->gameObject().activeSelf(), c.rarityShown);
    EXPECT_EQ(bar.godText->activeSelf(), c.godShown);
}

// Rare and God both keep the Common size, so their 1 and 5 steps come from the rarity. God hides
// the rarity label and shows its own; Halloween shows neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkerLook,
    testing::Values(LookCase{"Rare", game::Rarity::Rare, variant::SizeRarity::Common, 1.f, 1, true, false},
                    LookCase{"God", game::Rarity::God, variant::SizeRarity::Common, 5.f, 5, false, true},
                    // Sized by its size step, always with the Halloween aura.
                    LookCase{"HalloweenCommon", game::Rarity::Halloween, variant::SizeRarity::Common, 0.f, 6,
                             false, false},
                    LookCase{"HalloweenEpic", game::Rarity::Halloween, variant::SizeRarity::Epic, 2.f, 6,
                             false, false}),
    CaseName<LookCase>);

TEST_F(ConveyorWorker, AnEggsBarShowsItsHatchingTimeAndCountsItDownToReady) {
    auto* worker = foundation::PoolObjects::Ins().Spawn<Worker_Qv>(generator->workerTemplate, nullptr);
    auto egg = MakeWorker("egg", 0);
    egg->timeReady = 90.f;
    // Two possible workers make this data an egg, so the bar shows its 90 s as 01:30 in the place
    // of an income.
    egg->luckyWorkers = {{Worker(0), 1}, {Worker(1), 1}};
    worker->SetData(egg);
    variant::WorkerInforBar_Qv& bar = *worker->inforBar;
    EXPECT_EQ(bar.incomeText->text, "01:30");

    int ready = 0;
    bar.CountDownTimeReady(90.f, *Worker(0), [&] { ++ready; });  // one entry: not an egg
    StepSeconds(1.0);
    EXPECT_EQ(bar.incomeText->text, "01:30");
    bar.CountDownTimeReady(3.f, *egg, [&] { ++ready; });
    StepSeconds(1.5);
    // 1.5 s of the 3 are left and show as 00:01: the fraction is cut, not rounded up.
    EXPECT_EQ(bar.incomeText->text, "00:01");
    StepSeconds(2.0);
    EXPECT_EQ(bar.incomeText->text, "Ready");
    // Half a second has passed since the countdown ended, so the callback ran once and not again
    // on the frames after it.
    EXPECT_EQ(ready, 1);
}

}  // namespace
