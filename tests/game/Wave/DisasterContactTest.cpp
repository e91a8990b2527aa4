/*
 * Puts the real player prefab in contact with wave and tornado models and checks what he suffers
 * and what gets reported. The fixture builds the managers, a floor, the player and a carried
 * worker, and the tests reach all of them through its shared fields. Some tests hand the player's
 * capsule straight to a contact handler, which isolates the handler's own decision; others only
 * place models and step frames, so the contact has to come out of the simulation. Outcomes are
 * read from player flags, the revive screen, the worker's drop count, a booster counter and the
 * logged kill events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/ReviveGUI_Qv.h"
#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/CollectableWorker.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "game/Wave/DisasterGenerator_Qv.h"
#include "game/Wave/TornadoKill_Qv.h"
#include "game/Wave/WaveKill_Qv.h"
#include "game/Wave/WaveShield_Qv.h"
#include "support/GameDataTest.h"

namespace {
using engine::Vector3;
using game::PlayerBrk_Qv;

// A worker that only records whether it was put down.
class CarriedWorker : public game::CollectableWorker {
public:
    // Counts rather than flags, so the tornado tests can tell one drop from a repeated one.
    int drops = 0;
    // The answer BeStealed gives; setting it stands in for having carried the worker home.
    bool stolen = false;
    void EnterSlot(engine::Transform& slot) override { transform().SetParent(slot); }
    bool HasCurrentSlot() const override { return false; }
    bool BeStealed() const override { return stolen; }
    void BackToLastSlot() override {}
    void BeDrop(engine::Transform&) override { ++drops; }
    std::string DataID() const override { return "w1"; }
};

// The real player, alive on a floor and carrying a worker, with the managers a kill reaches and a shield
// booster whose stock a test may fill.
class DisasterContact : public testsupport::GameDataTest {
protected:
    // Content is registered before anything looks a prefab up by path, and the data manager gets
    // up to two seconds to load before the world and gameplay objects are added.
    DisasterContact() {
        content::RegisterAll();
        AddAnalytics();
        auto& data = Add<game::DataManagerBrk_Qv>("DataManager");
        StepUntil([&] { return data.IsLoaded; }, 2.0);
        AddLoader(MakeWorld("lava"));
        Add<game::GameplayManagerBrk_Qv>("GameplayManager");
        shield = std::make_shared<game::ShieldBoosterBrk_Qv>();
        shield->ID = "shield";
        stopLava = std::make_shared<game::StopLavaBoosterBrk_Qv>();
        stopLava->ID = "stoplava";
        boosters = &Add<game::BoosterManagerBrk_Qv>("Boosters");
        boosters->shieldBooster = shield;
        boosters->stopLavaBooster = stopLava;
        remote = &Add<game::AppRemoteDatasBrk_Qv>("RemoteDatas");
        auto& floor = engine::GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height at which the
        // player is placed.
        floor.transform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({200.f, 1.f, 200.f});
        // The path test lays its points along z = 4 to pass through this spot, so moving the
        // player means moving those points too.
        player = engine::Instantiate<PlayerBrk_Qv>(engine::Prefab::Find(content::kPlayerPrefab),
                                                   Vector3{10.f, 0.f, 4.f}, engine::Quaternion::identity);
        StepFrames(3);
        // Set by hand once three frames have run; a dead player is left alone by a wave, so the
        // contact tests depend on it.
        player->IsAlive = true;
        worker = &engine::GameObject::Create("Worker").AddComponent<CarriedWorker>();
        player->workerCollector->Collect(worker);
    }
    engine::CharacterController& Capsule() { return *player->GetComponent<engine::CharacterController>(); }
    // A disaster model of the content, standing at `at`.
    engine::GameObject& Model(const char* path, Vector3 at) {
        engine::GameObject* model = engine::Instantiate(engine::Prefab::Find(path));
        model->transform().SetPosition(at);
        return *model;
    }
    // False both when there is no revive screen and when one exists but is hidden, so callers need
    // not care whether it has been created yet.
    bool ReviveShowing() {
        auto* revive = engine::FindObjectOfType<game::ReviveGUI_Qv>();
        return revive && revive->gameObject().activeInHierarchy();
    }

    // The booster manager is given these same two objects, so a quantity set here is the stock the
    // game code sees.
    std::shared_ptr<game::ShieldBoosterBrk_Qv> shield;
    std::shared_ptr<game::StopLavaBoosterBrk_Qv> stopLava;
    game::BoosterManagerBrk_Qv* boosters = nullptr;
    game::AppRemoteDatasBrk_Qv* remote = nullptr;
    PlayerBrk_Qv* player = nullptr;
    CarriedWorker* worker = nullptr;
};

TEST_F(DisasterContact, AWaveStunsEvenAShieldedPlayerThenLogsTheKillAndOffersARevive) {
    shield->SetQuantity(1);
    // Proves the shield is in force before the contact, so the stun below cannot be put down to a
    // missing shield.
    ASSERT_TRUE(player->IsInvincible());
    Model(content::kSmallWavePrefab, {0.f, 0.f, 0.f})
        .GetComponent<game::WaveKill_Qv>()
        ->OnCharacterEnter(Capsule());
    EXPECT_TRUE(player->IsStunning);
    // Looks at 0.5 s and again at 1.5 s, one on each side of the moment the stun gives way to the
    // revive offer.
    StepSeconds(0.5);
    EXPECT_FALSE(ReviveShowing()) << "the stun comes first";
    StepSeconds(1.0);
    EXPECT_TRUE(ReviveShowing());
    // Read from the player rather than written out, so the expected event follows his
    // configuration. Comparing the whole list also proves that one event was sent and that it has
    // no mode field, unlike the tornado's.
    const std::string speed = std::to_string(player->UpdateValueSpeed());
    const std::string jump = std::to_string(player->UpdateValueJump());
    EXPECT_EQ(SentEvents("kill_player"),
              (std::vector<std::string>{"speed_=" + speed + " jump=" + jump + " "}));
}

TEST_F(DisasterContact, AWaveLeavesADeadOrStunnedPlayerAlone) {
    auto* kill = Model(content::kSmallWavePrefab, {0.f, 0.f, 0.f}).GetComponent<game::WaveKill_Qv>();
    kill->OnCharacterEnter(Capsule());
    kill->OnCharacterEnter(Capsule());  // already stunned
    // The first test finds the revive offered after this same 1.5 s, so the first kill has run its
    // course before the dead player is tried.
    StepSeconds(1.5);
    player->IsAlive = false;
    kill->OnCharacterEnter(Capsule());
    StepSeconds(1.5);
    // Three contacts give one event: the second meets a stunned player and the third a dead one.
    EXPECT_EQ(SentEvents("kill_player").size(), 1u);
}

TEST_F(DisasterContact, ATornadoSparesAShieldedPlayer) {
    shield->SetQuantity(1);
    const Vector3 before = player->transform().position();
    // The same half-unit offset that gets a hit in TornadoThrow, so it is the shield that spares
    // him and not the distance.
    Model(content::kTornadoPrefab, before + Vector3{0.5f, 0.f, 0.f});
    // Longer than the 0.3 + 2.5 s within which TornadoThrow sees its kill logged, so a late kill
    // would show here.
    StepSeconds(3.0);
    EXPECT_EQ(player->transform().position(), before);
    EXPECT_EQ(worker->drops, 0);
    EXPECT_FALSE(player->IsKnockedOut);
    EXPECT_TRUE(SentEvents("kill_player").empty());
}

// Where the tornado stands: the player is put on its target and thrown away from there toward the
// origin, with no sideways push when the target is the origin.
struct TornadoCase {
    Vector3 at;
    float pushX;  // the sign of the horizontal push along x
};
class TornadoThrow : public DisasterContact, public testing::WithParamInterface<TornadoCase> {};

TEST_P(TornadoThrow, DropsTheWorkerThrowsAndSpinsThenKillsWithoutARevive) {
    // The player is moved and given a frame first, so the tornado appears next to someone already
    // standing there.
    player->SetPosition(GetParam().at + Vector3{0.5f, 0.f, 0.f}, engine::Quaternion::identity);
    StepFrame();
    engine::GameObject& tornado = Model(content::kTornadoPrefab, GetParam().at);
    // Taken before the contact frame, in which the player is expected to be put on this point.
    const Vector3 target = tornado.GetComponent<game::TornadoKill_Qv>()->target->position();
    StepFrame();  // the player's trigger dispatcher meets the funnel
    EXPECT_EQ(worker->drops, 1);
    EXPECT_FALSE(PlayerBrk_Qv::Carrying());
    EXPECT_TRUE(player->IsKnockedOut);
    const Vector3 put = player->transform().position();
    // Height is zeroed on both sides because the throw goes upward; only the place on the ground
    // matters.
    EXPECT_LT(Vector3::Distance({put.x, 0.f, put.z}, {target.x, 0.f, target.z}), 0.2f) << "put at the target";
    StepSeconds(0.3);
    const Vector3 moved = player->transform().position() - put;
    EXPECT_GT(moved.y, 0.5f) << "thrown up";
    if (GetParam().pushX == 0.f) {
        EXPECT_NEAR(moved.x, 0.f, 0.05f);
        EXPECT_NEAR(moved.z, 0.f, 0.05f);
    } else {
        // Multiplying by the sign lets one check serve both directions: from x = 20 a move of -3
        // gives -3 * -1 = 3, which passes, while a move away from the origin gives a negative
        // number.
        EXPECT_GT(moved.x * GetParam().pushX, 1.f);
    }
    EXPECT_TRUE(SentEvents("kill_player").empty()) << "the spin comes first";
    StepSeconds(2.5);
    EXPECT_EQ(SentEvents("kill_player"),
              (std::vector<std::string>{"speed_=" + std::to_string(player->UpdateValueSpeed()) + " jump=" +
                                        std::to_string(player->UpdateValueJump()) + " mode=LvMode "}));
    EXPECT_FALSE(ReviveShowing());
}
INSTANTIATE_TEST_SUITE_P(Cases, TornadoThrow,
                         testing::Values(TornadoCase{{-20.f, 0.f, 0.f}, 1.f},
                                         TornadoCase{{20.f, 0.f, 0.f}, -1.f},
                                         TornadoCase{{0.f, 0.f, 0.f}, 0.f}));

// Who, ahead of a wave, is offered the lava freeze: only the player, when the remote switch is on, he
// has no freeze in stock and carries a worker he has not got away with yet.
struct OfferCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters and digits.
    const char* name;
    bool switchOn;
    int stock;
    bool carrying;
    bool stolen;
    bool offered;
};
class WaveWarning : public DisasterContact, public testing::WithParamInterface<OfferCase> {};

TEST_P(WaveWarning, OffersTheLavaFreezeToACarryingPlayerWithoutOne) {
    const OfferCase& c = GetParam();
    remote->ShowStopLava = c.switchOn;
    stopLava->SetQuantity(c.stock);
    worker->stolen = c.stolen;
    // The fixture has already handed over a worker, so the empty-handed case has to take it away
    // again.
    if (!c.carrying) player->workerCollector->Clear();
    // No frame is stepped after the wave is placed, so the count below comes from the direct call
    // alone.
    engine::GameObject& wave = Model(content::kSmallWavePrefab, {0.f, 0.f, -30.f});
    auto* warning = wave.transform().Find("Warning")->GetComponent<game::WaveShield_Qv>();
    ASSERT_NE(warning, nullptr);
    warning->OnCharacterEnter(Capsule());
    // The counter stands for the offer: one when it was made, still zero otherwise.
    EXPECT_EQ(boosters->rejectStopLavaCount, c.offered ? 1 : 0);
}
// Each refused row changes a single condition of the "Offered" row, so a failure points at the
// condition that was ignored.
INSTANTIATE_TEST_SUITE_P(Cases, WaveWarning,
                         testing::Values(OfferCase{"Offered", true, 0, true, false, true},
                                         OfferCase{"SwitchedOff", false, 0, true, false, false},
                                         OfferCase{"InStock", true, 1, true, false, false},
                                         OfferCase{"EmptyHanded", true, 0, false, false, false},
                                         OfferCase{"GotAway", true, 0, true, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(DisasterContact, TheWarningIgnoresOtherCharacters) {
    auto& bot = engine::GameObject::Create("Bot").AddComponent<engine::CharacterController>();
    engine::GameObject& wave = Model(content::kSmallWavePrefab, {0.f, 0.f, -30.f});
    auto* warning = wave.transform().Find("Warning")->GetComponent<game::WaveShield_Qv>();
    warning->OnCharacterEnter(bot);
    // Both ways in are tried with the bot: the contact itself and the check by instance id.
    warning->CheckShowStopLava(bot.gameObject().GetInstanceID());
    EXPECT_EQ(boosters->rejectStopLavaCount, 0);
}

// The lava world's own path and kinds, the player standing across the path: a wave comes down it and
// the player's trigger dispatcher hands him to its kill.
TEST_F(DisasterContact, AWaveDownTheGeneratorsPathCatchesThePlayerStandingOnIt) {
    engine::GameObject& root = engine::GameObject::Create("Generator");
    auto& generator = root.AddComponent<game::DisasterGenerator_Qv>();
    generator.waveTemplate = engine::Prefab::Find(content::kWavePrefab);
    auto kinds = std::make_shared<game::ListDisasterData_Qv>();
    kinds->Datas.push_back(engine::Resources::Load<game::DisasterData_Qv>("Datas/Disasters/SmallWave"));
    generator.disasterDatas.push_back(kinds);
    // The player at x = 10 stands between the second and third points.
    for (float x : {-20.f, 0.f, 40.f}) {
        engine::GameObject& point = engine::GameObject::Create("Point");
        point.transform().SetPosition({x, 0.f, 4.f});
        generator.movePoints.emplace_back(&point.transform());
    }
    generator.spawnCooldown = 0.5f;
    // The test calls no handler itself, so a stun here needs the generator to send a wave, the
    // wave to move and the trigger to fire.
    ASSERT_TRUE(StepUntil([&] { return player->IsStunning; }, 6.0));
    ASSERT_TRUE(StepUntil([&] { return ReviveShowing(); }, 2.0));
    // Further waves may arrive on the half-second cadence, yet the player already caught must not
    // be logged again.
    EXPECT_EQ(SentEvents("kill_player").size(), 1u);
}

}  // namespace
