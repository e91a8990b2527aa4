/*
 * Exercises three guides that draw a line from the player: to the nearest worker on the field, to
 * a money pile worth collecting, and to the pad that locks a house. The base fixture supplies a
 * data manager, a current world and a player, and each group adds a helper that builds its guide.
 * What a test sets before the guide's first frame is seen when the guide starts; what it sets
 * later has to reach the guide through a frame or an event.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/World/BuyTutorialBrk_Qv.h"
#include "game/Gameplay/World/CollectMoneyTutorialBrk_Qv.h"
#include "game/Gameplay/World/LockHouseTutorialBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using engine::GameObject;
using engine::Vector3;
using foundation::BigNumber;

// The height by which both ends of a guide line are raised; Line adds it to expected ground
// positions.
constexpr Vector3 kLift{0.f, 0.2f, 0.f};

// The data manager that holds the first-deposit flags, a current world, the real guide line and a
// stand-in for the player, found by his name as the game finds him.
class Tutorials : public testsupport::GameDataTest {
protected:
    // No frame is run here, so a test can still save flags or set money before anything starts.
    Tutorials() {
        content::RegisterAll();
        data = &Add<game::DataManagerBrk_Qv>("DataManager");
        world = MakeWorld("lava");
        AddLoader(world);
    }
    engine::Prefab LineTemplate() const { return engine::Prefab::Find(content::kTutorialLinePrefab); }
    // An instantiated line for the guide that is handed one. The guides that spawn their own get
    // LineTemplate instead.
    game::TutorialLine_Qv& PlacedLine() {
        return *engine::Instantiate<game::TutorialLine_Qv>(LineTemplate());
    }
    // A missing line and a line that draws nothing both give an empty list, so a test can ask
    // whether anything is drawn without checking the reference first.
    static std::vector<Vector3> Ends(const engine::Ref<game::TutorialLine_Qv>& line) {
        return line ? line->line->GetPositions() : std::vector<Vector3>{};
    }
    static std::vector<Vector3> Line(Vector3 from, Vector3 to) { return {from + kLift, to + kLift}; }

    game::DataManagerBrk_Qv* data = nullptr;
    std::shared_ptr<game::WorldDataBrk_Qv> world;
    // Member initialisers run before the constructor body, so the player is added before the data
    // manager and the world.
    GameObject& player = Add<game::PlayerBrk_Qv>("Player").gameObject();
};

// --- The field guide -------------------------------------------------------------------------------------

class FieldGuide : public Tutorials {
protected:
    // Must come before AddFieldWorker, which adds to the generator created here; until then the
    // pointer is null. The guide gets its line and generator before the frame that starts it.
    game::BuyTutorialBrk_Qv& AddGuide() {
        auto& generatorObject = GameObject::Create("Generator");
        generator = &generatorObject.AddComponent<game::WorkerGeneratorBrk_Qv>();
        auto& guide = Add<game::BuyTutorialBrk_Qv>("StealTutorial");
        guide.line = PlacedLine();
        guide.generator = generator;
        StepFrame();  // the generator starts with an empty field
        return guide;
    }
    // Puts the worker straight into the generator's list, so a test knows exactly which worker
    // stands where.
    game::WorkerBrk_Qv& AddFieldWorker(Vector3 at) {
        GameObject& go = GameObject::Create("Worker");
        go.transform().SetPosition(at);
        auto& worker = go.AddComponent<game::WorkerBrk_Qv>();
        generator->workers.emplace_back(worker);
        return worker;
    }
    game::WorkerGeneratorBrk_Qv* generator = nullptr;
};

TEST_F(FieldGuide, OnAFreshInstallItLeadsToTheNearestWorkerAndSwitchesAsThePlayerMoves) {
    auto& guide = AddGuide();
    EXPECT_TRUE(guide.needShow);
    auto& west = AddFieldWorker({-10.f, 0.f, 0.f});
    auto& east = AddFieldWorker({10.f, 0.f, 0.f});
    // From -4 the west worker is 6 away and the east one 14. From 6, further down, it is 16
    // against 4, so the choice has to change with no call to the guide.
    player.transform().SetPosition({-4.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(guide.buyingWorker.get(), &west);
    EXPECT_EQ(Ends(guide.line), Line({-4.f, 0.f, 0.f}, {-10.f, 0.f, 0.f}));
    player.transform().SetPosition({6.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(guide.buyingWorker.get(), &east);
    EXPECT_EQ(Ends(guide.line), Line({6.f, 0.f, 0.f}, {10.f, 0.f, 0.f}));

    guide.Stop();  // the player picked a worker up
    StepFrame();
    EXPECT_TRUE(Ends(guide.line).empty());
    guide.Show();  // and dropped it on the field
    StepFrame();
    EXPECT_EQ(Ends(guide.line).size(), 2u);
}

TEST_F(FieldGuide, WithNoWorkerOnTheFieldItDrawsNothing) {
    auto& guide = AddGuide();
    auto& worker = AddFieldWorker({3.f, 0.f, 3.f});
    StepFrame();
    EXPECT_EQ(Ends(guide.line).size(), 2u);
    // The guide is not told that the worker is gone, so the line has to vanish by itself within
    // the two frames.
    engine::Destroy(worker.gameObject());
    StepFrames(2);
    EXPECT_TRUE(Ends(guide.line).empty());
}

// A worker in hand that goes back on the field when dropped.
class Carried : public game::CollectableWorker {
public:
    void EnterSlot(engine::Transform&) override {}
    // With no slot to go back to and not being stolen, the worker leaves TryDrop only the drop
    // onto the field. The empty overrides let the collector move it about without any effect.
    bool HasCurrentSlot() const override { return false; }
    bool BeStealed() const override { return false; }
    void BackToLastSlot() override {}
    void BeDrop(engine::Transform&) override {}
    std::string DataID() const override { return "w0"; }
};

TEST_F(FieldGuide, OnlyThePlayersOwnDropBringsItBackNotABots) {
    auto& guide = AddGuide();
    GameObject& worldObject = GameObject::Create("WorldManager");
    worldObject.SetActive(false);  // holds the guide; the world's set-up is not under test
    auto& worldManager = worldObject.AddComponent<game::WorldManagerBrk_Qv>();
    worldManager.stealTutorial = guide;
    // The collector gets no reference to the guide. The way to it runs through the gameplay
    // manager's RoomManager and that manager's stealTutorial, so both links have to be set before
    // a drop.
    Add<game::GameplayManagerBrk_Qv>("GameplayManager").RoomManager = worldManager;
    // Each pass begins with Stop, which clears needShow, so a true value at the end can come only
    // from that pass's drop.
    for (const bool isPlayer : {false, true}) {
        guide.Stop();  // the carrier picked a worker up
        auto& collector = GameObject::Create("Carrier").AddComponent<game::WorkerCollectorBrk_Qv>();
        collector.isPlayer = isPlayer;
        collector.Collect(&GameObject::Create("Worker").AddComponent<Carried>());
        collector.TryDrop();
        EXPECT_EQ(guide.needShow, isPlayer) << (isPlayer ? "the player's drop" : "a bot's drop");
    }
}

struct FlagCase {
    const char* label;
    // Goes into the world's IsLvMode: true makes the guide depend on the steal flag, false on the
    // jump flag.
    bool lavaWorld;
    bool stealDone;
    bool jumpDone;
    bool shows;
};
class FieldGuideFlags : public FieldGuide, public testing::WithParamInterface<FlagCase> {};
TEST_P(FieldGuideFlags, EachFamilyOfWorldsReadsItsOwnFirstDepositFlag) {
    const FlagCase& c = GetParam();
    world->IsLvMode = c.lavaWorld;
    // Saved by an earlier launch: the data manager reads them as it starts.
    engine::PlayerPrefs::SetInt("complete_steal_tutorial", c.stealDone ? 1 : 0);
    engine::PlayerPrefs::SetInt("complete_jump_tutorial", c.jumpDone ? 1 : 0);
    // AddGuide runs the first frame, in which the data manager starts and reads the flags, so they
    // have to be saved before this call.
    EXPECT_EQ(AddGuide().needShow, c.shows);
}
// In LavaWithJumpDone and RollerWithStealDone only the other family's flag is saved, and the guide
// still shows. A guide that stopped at either flag would fail those two rows.
INSTANTIATE_TEST_SUITE_P(Cases, FieldGuideFlags,
                         testing::Values(FlagCase{"LavaFresh", true, false, false, true},
                                         FlagCase{"LavaDone", true, true, false, false},
                                         FlagCase{"LavaWithJumpDone", true, false, true, true},
                                         FlagCase{"RollerDone", false, false, true, false},
                                         FlagCase{"RollerWithStealDone", false, true, false, true}),
                         [](const auto& p) { return std::string(p.param.label); });

// --- The collect-money guide
// --------------------------------------------------------------------------------

class CollectMoneyGuide : public Tutorials {
protected:
    // The piles stand at x 0, 5 and 10, all at z 8, so the far end of a line tells which pile it
    // leads to.
    CollectMoneyGuide() {
        for (int i = 0; i < 3; ++i) {
            GameObject& go = GameObject::Create("Pile" + std::to_string(i));
            go.transform().SetPosition({static_cast<float>(i) * 5.f, 0.f, 8.f});
            piles.push_back(&go.AddComponent<game::MoneyProducerBrk_Qv>());
        }
        // ClaimMoney belongs to the class and not to one manager, so no gameplay manager has to be
        // created to count claims.
        claimed = game::GameplayManagerBrk_Qv::ClaimMoney.Subscribe([this] { ++claims; });
    }
    // The producers are added in the order of piles, which is the order the guide searches. No
    // frame is run, so a test can set pile values before the guide's first look.
    game::CollectMoneyTutorialBrk_Qv& AddGuide() {
        auto& guide = Add<game::CollectMoneyTutorialBrk_Qv>("CollectMoneyTutorial");
        guide.tutorialMoney = BigNumber(10.0);
        guide.lineTemplate = LineTemplate();
        for (auto* pile : piles) guide.producers.emplace_back(pile);
        return guide;
    }

    std::vector<game::MoneyProducerBrk_Qv*> piles;
    int claims = 0;
    // Declared last, so it is destroyed before claims, the counter its callback writes to.
    engine::Subscription claimed;
};

TEST_F(CollectMoneyGuide, LeadsToTheFirstPileInListOrderThatReachesItsValueAndOnlyThatPileCompletesIt) {
    auto& guide = AddGuide();
    // Just short of the 10 that tutorialMoney asks for, so the guide keeps waiting.
    piles[1]->SetCurrentValue(BigNumber(9.9));
    StepFrames(2);
    EXPECT_FALSE(guide.isShowing) << "no pile is worth it yet";
    // Pile 2 gets its money first and holds more, yet pile 1 is chosen with exactly 10. The place
    // in the list decides, not the amount or the time, and reaching the value is enough.
    piles[2]->SetCurrentValue(BigNumber(50.0));
    piles[1]->SetCurrentValue(BigNumber(10.0));
    StepFrames(2);
    ASSERT_TRUE(guide.isShowing);
    EXPECT_EQ(guide.currentProducer.get(), piles[1]);
    EXPECT_EQ(Ends(guide.currentLine), Line({0.f, 0.f, 0.f}, {5.f, 0.f, 8.f}));

    // Pile 2 is worth enough too, but it is not the current one, so collecting it neither
    // completes the guide nor raises a claim.
    piles[2]->Collect();
    EXPECT_FALSE(guide.isCompleted);
    EXPECT_EQ(claims, 0);
    // Taken before the guide completes, so the line can still be checked once the guide has given
    // it up.
    engine::Ref<game::TutorialLine_Qv> line = guide.currentLine;
    piles[1]->Collect();
    EXPECT_TRUE(guide.isCompleted);
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(engine::PlayerPrefs::GetInt(game::CollectMoneyTutorialBrk_Qv::kCompletedKey, 0) == 1);
    EXPECT_FALSE(guide.gameObject().activeSelf());
    EXPECT_TRUE(line->IsInPool());
}

TEST_F(CollectMoneyGuide, OnceCompletedItIsGoneAtTheNextLaunch) {
    // Saved before the guide is added, as an earlier launch would have left it.
    engine::PlayerPrefs::SetInt(game::CollectMoneyTutorialBrk_Qv::kCompletedKey, 1);
    auto& guide = AddGuide();
    piles[0]->SetCurrentValue(BigNumber(100.0));
    StepFrames(2);
    EXPECT_FALSE(guide.gameObject().activeSelf());
    EXPECT_FALSE(guide.isShowing);
    // The pile can still be collected, but a guide that is over must not raise a claim for it.
    piles[0]->Collect();
    EXPECT_EQ(claims, 0);
}

// --- The lock-house pointer
// ------------------------------------------------------------------------------------

class LockPointer : public Tutorials {
protected:
    // Point and pointer share the pad, while the locker is on an object of its own. SetState comes
    // before the frame because that frame makes the first check, so money set before this call is
    // judged there and later changes are judged as they arrive.
    game::LockHouseTutorialBrk_Qv& AddPointer(bool canShow = true) {
        locker = &Add<game::HouseLockerBrk_Qv>("Locker");
        GameObject& pad = GameObject::Create("LockPad");
        auto& point = pad.AddComponent<game::TutorialPointBrk_Qv>();
        point.lineTemplate = LineTemplate();
        auto& pointer = pad.AddComponent<game::LockHouseTutorialBrk_Qv>();
        pointer.tutorialMoney = BigNumber(100.0);
        pointer.tutorial = point;
        pointer.locker = locker;
        pointer.SetState(canShow);
        StepFrame();
        return pointer;
    }
    // The pointer's visible state is that of the point it drives, so this asks the point.
    bool Showing(const game::LockHouseTutorialBrk_Qv& pointer) const { return pointer.tutorial->IsShowing(); }

    game::HouseLockerBrk_Qv* locker = nullptr;
};

// The first check weighs the money in hand against the threshold of 100; later ones the total earned.
struct FirstCheckCase {
    const char* name;
    double money;
    double totalEarned;
    bool shown;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name for a failed
    // row instead of the struct's raw bytes.
    friend void PrintTo(const FirstCheckCase& c, std::ostream* os) { *os << c.name; }
};
class LockPointerFirstCheck : public LockPointer, public testing::WithParamInterface<FirstCheckCase> {};

TEST_P(LockPointerFirstCheck, ReadsTheMoneyInHandThenTheTotalEarnedAtTheNextChange) {
    const FirstCheckCase& c = GetParam();
    world->SetMoney(BigNumber(c.money));
    world->SetTotalMoneyEarned(BigNumber(c.totalEarned));
    auto& pointer = AddPointer();
    EXPECT_EQ(Showing(pointer), c.shown);
    // Adding 1 forces a change, and the new total is what gets weighed. A pointer already shown
    // stays up even if the total falls short: 500 in hand shows it, and 51 earned does not hide
    // it.
    world->SetTotalMoneyEarned(BigNumber(c.totalEarned + 1.0));
    EXPECT_EQ(Showing(pointer), c.shown || c.totalEarned + 1.0 >= 100.0);
}

// EarnedAllButSpentIt has 0 in hand and starts hidden, then 101 earned brings it up. BelowOnBoth
// misses with 99 in hand and again with 41 earned.
INSTANTIATE_TEST_SUITE_P(Cases, LockPointerFirstCheck,
                         testing::Values(FirstCheckCase{"RichInHandLittleEarned", 500.0, 50.0, true},
                                         FirstCheckCase{"EarnedAllButSpentIt", 0.0, 100.0, false},
                                         FirstCheckCase{"ExactlyTheThresholdInHand", 100.0, 100.0, true},
                                         FirstCheckCase{"BelowOnBoth", 99.0, 40.0, false}));

TEST_F(LockPointer, WaitsWhileTheHouseIsLockedAndShowsAtTheNextChangeOnceTheLockIsGone) {
    auto& pointer = AddPointer();
    world->SetTotalMoneyEarned(BigNumber(99.0));
    EXPECT_FALSE(Showing(pointer));
    locker->SetLock(true);
    // 150 is past the threshold of 100, so the lock alone holds the pointer back here. The change
    // is not kept for later, which is why another one is needed after the unlock.
    world->SetTotalMoneyEarned(BigNumber(150.0));
    EXPECT_FALSE(Showing(pointer));
    locker->SetLock(false);
    EXPECT_FALSE(Showing(pointer)) << "nothing looks again until the total changes";
    world->SetTotalMoneyEarned(BigNumber(151.0));
    EXPECT_TRUE(Showing(pointer));
}

TEST_F(LockPointer, OnlyThePlayersHouseShowsIt) {
    auto& pointer = AddPointer(false);
    world->SetTotalMoneyEarned(BigNumber(1000.0));
    EXPECT_FALSE(Showing(pointer));
    // Open lifts the bar set by SetState(false), and a null argument is accepted. The total then
    // has to move, if only by 1, for the pointer to look again.
    pointer.Open(nullptr);
    world->SetTotalMoneyEarned(BigNumber(1001.0));
    EXPECT_TRUE(Showing(pointer));
}

TEST_F(LockPointer, StandingOnThePadWhileItShowsEndsItForGood) {
    // Set up before the first enter. Two enters follow, but the count of one shows that only the
    // enter made while the pointer is showing gets logged.
    testsupport::LogCapture log;
    auto& pointer = AddPointer();
    auto& character = GameObject::Create("Someone").AddComponent<engine::CharacterController>();
    pointer.OnCharacterEnter(character);
    EXPECT_FALSE(pointer.isCompleted) << "not shown yet";
    world->SetTotalMoneyEarned(BigNumber(200.0));
    ASSERT_TRUE(Showing(pointer));
    pointer.OnCharacterEnter(character);
    EXPECT_FALSE(Showing(pointer));
    EXPECT_TRUE(pointer.isCompleted);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::LockHouseTutorialBrk_Qv::kCompletedKey, 0), 1);
    EXPECT_EQ(log.Count("Enter"), 1);
    // 300 is far above the threshold and the house is not locked, so completion is what keeps the
    // pointer hidden.
    world->SetTotalMoneyEarned(BigNumber(300.0));
    EXPECT_FALSE(Showing(pointer));

    // The world is made again under the same id and AddPointer builds a new pointer, so completion
    // has to come from what was saved and not from isCompleted on the old one.
    Relaunch();
    world = MakeWorld("lava");
    AddLoader(world);
    world->SetTotalMoneyEarned(BigNumber(300.0));
    EXPECT_FALSE(Showing(AddPointer()));
}

}  // namespace
