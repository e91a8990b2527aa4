/*
 * Drives the player template through frames of stick and button input and checks his jumps, speed,
 * camera, 2D zones, landings, flight, spin, knock-outs, sounds and skins. The fixture stands him
 * on a floor and lets him settle; a stick component then raises the move event each frame with the
 * value a test has set, while buttons are held until released. Results are read from the mover,
 * the graphic and the player's events. Tests that need other tuning or sounds swap in an edited
 * copy of the config, and those about carrying share a helper that steals a worker from a slot.
 */
#include "variant/Scripts/InGame/Characters/Player_Qv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/GUI/Joystick/ControlPositionJoyStick.h"
#include "support/InputDriver.h"
#include "support/VariantTest.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/Datas/VehicleData_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterAnimator_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/IGroundObject_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerEffector_Qv.h"
#include "variant/Scripts/InGame/Characters/Rotator_Qv.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"
#include "variant/VariantCharacterSupport.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using testsupport::InputDriver;
using variant::Player_Qv;

// Raises the joystick's move event once a frame, after the player's update, as the play screen's
// joystick host does.
class Stick : public engine::Component {
public:
    // Holds until a test changes it, so one assignment keeps the stick pushed and an empty value
    // lets it go.
    Vector2 value;

protected:
    void Update() override { foundation::ControlPositionJoyStick::OnChangeMoveInput.Invoke(value); }
};

// The variant's player template, activated, standing on a 40 x 40 floor at the origin and facing +z,
// with a stick that the tests push.
class PlayerTest : public varianttest::WithAudio<testsupport::VariantTest> {
protected:
    PlayerTest() {
        // The player is looked up by prefab name just below, so the content has to be registered
        // first.
        content::RegisterAll();
        varianttest::MakeFloor();
        GameObject* go = engine::Instantiate(engine::Prefab::Find(content::kVariantPlayerPrefab));
        player = go->GetComponent<Player_Qv>();
        // Without this he takes no input at all.
        player->IsActivated = true;
        mover = player->Mover();
        stick = &GameObject::Create("Stick").AddComponent<Stick>();
        // Gives him time to come to rest on the floor, so tests start grounded and a jump is
        // possible at once.
        StepFrames(10);
    }
    // The player's own tuning with the values of a new asset but for `edit`.
    template <typename Edit>
    void Tune(Edit edit) {
        // The config is held through a shared pointer, so it is copied, edited and then swapped
        // in; other holders of the old one see no change.
        auto config = std::make_shared<variant::PlayerConfig_Qv>(*player->configs);
        edit(*config);
        player->configs = config;
    }
    variant::CharacterAnimator_Qv* Animator() const { return player->Graphic()->Model->animator.get(); }
    Vector3 Feet() const { return player->transform().position(); }
    // Leaves out the vertical part, so falling or climbing does not count as speed.
    float HorizontalSpeed() const { return std::hypot(mover->charVelocity.x, mover->charVelocity.z); }

    // A worker seated in a slot 6 to the player's right, stolen from it and put on the player's head.
    variant::Worker_Qv& CarryStolenWorker() {
        GameObject& slotObject = GameObject::Create("Slot");
        slotObject.transform().SetPosition({6.f, 0.f, 0.f});
        slot = &slotObject.AddComponent<variant::WorkerSlot_Qv>();
        auto& worker = GameObject::Create("Worker").AddComponent<variant::Worker_Qv>();
        worker.Data = MakeWorker("w3", 3);
        slot->SetWorker(worker);
        slot->WorkerEnter(worker);
        // Taken as a steal button takes it: the slot is left empty, being stolen from.
        slot->IsStealing = true;
        // The slot lets go before the player collects, so the worker is held in one place at a
        // time. The fixture keeps the slot, which lets tests see whether the worker comes back to
        // it.
        slot->worker.reset();
        player->WorkerCollector_Qv()->Collect(&worker);
        return worker;
    }
    // A jetpack ride, flying or not.
    static variant::VehicleData_Qv::Ptr Ride(bool flies) {
        auto ride = std::make_shared<variant::VehicleData_Qv>();
        ride->Type = variant::VehicleType::Jetpack;
        ride->Slot = variant::VehicleSlot::Jetpack;
        ride->Model = engine::Prefab::Find(content::kVariantJetpackPrefab);
        ride->IsFly = flies;
        return ride;
    }
    // A bare object will do, as a knock-out only takes the attacker's transform and pushes away
    // from it.
    GameObject& Attacker(Vector3 at) {
        GameObject& bot = GameObject::Create("Bot");
        bot.transform().SetPosition(at);
        return bot;
    }

    Player_Qv* player = nullptr;
    SCharacter::SimpleCharacterController_Qv* mover = nullptr;
    Stick* stick = nullptr;
    variant::WorkerSlot_Qv* slot = nullptr;
};

// --- Jumps ---

struct JumpCase {
    bool doubleJump;
    // How many jumps the held button gives before he lands.
    int jumps;
};
class PlayerJumps : public PlayerTest, public testing::WithParamInterface<JumpCase> {};

// The button goes down once and stays down, so a jump after the first needs no new press: the
// double jump follows a frame later, and any further one has to wait for the ground.
TEST_P(PlayerJumps, AHeldButtonJumpsOncePerGroundingOrTwiceWithTheDoubleJump) {
    player->DoubleJumpOn = GetParam().doubleJump;
    std::vector<int> frames;
    auto sub = Player_Qv::OnJump.Subscribe([&] { frames.push_back(engine::Time::frameCount()); });
    InputDriver::Press(KeyCode::Space);
    StepSeconds(0.6);  // still in the air
    ASSERT_EQ(static_cast<int>(frames.size()), GetParam().jumps);
    if (frames.size() == 2) {
        EXPECT_EQ(frames[1], frames[0] + 1) << "the second on the very next frame";
    }
    EXPECT_GT(Feet().y, 1.f);
    // Asks for one jump more than the air allowed, which only a landing can give.
    ASSERT_TRUE(StepUntil([&] { return static_cast<int>(frames.size()) > GetParam().jumps; }, 2.0))
        << "landing gives the held button its jump back";
}
INSTANTIATE_TEST_SUITE_P(Cases, PlayerJumps, testing::Values(JumpCase{false, 1}, JumpCase{true, 2}));

TEST_F(PlayerTest, AGroundedPlayerResetsItsJumpCountEveryFrame) {
    std::vector<int> counts;
    // The event must be raised on each grounded frame although the value stays 0, so five frames
    // give at least five calls.
    auto sub = Player_Qv::OnUpdateJumpCount.Subscribe([&](int count) { counts.push_back(count); });
    StepFrames(5);
    EXPECT_GE(counts.size(), 5u);
    for (int count : counts) EXPECT_EQ(count, 0);
}

TEST_F(PlayerTest, NoJumpWhileFlyingOrWithTheCapsuleOff) {
    int jumps = 0;
    auto sub = Player_Qv::OnJump.Subscribe([&] { ++jumps; });
    mover->controller->SetEnabled(false);
    player->Jump();
    // The capsule is switched on again so that the refusals below are due to flying alone.
    mover->controller->SetEnabled(true);
    player->Graphic()->SetVehicle(Ride(true));
    player->Jump();
    // A spring reports the refusal through its return value.
    EXPECT_FALSE(player->SpringJump(20.f));
    EXPECT_EQ(jumps, 0);
}

// --- Move speed ---

struct SpeedCase {
    bool vehicle;
    bool speedUp;
    bool carrying;
    bool ladder;
    float speed;
};
class PlayerSpeed : public PlayerTest, public testing::WithParamInterface<SpeedCase> {};

// The boosts are summed first and then scaled: a ride, the speed-up and a worker give (5 + 5 + 10)
// * 0.5 = 10, a worker alone 5 * 0.5 = 2.5. On a ladder the result is the plain 5, whatever else
// is on.
TEST_P(PlayerSpeed, TheBoostsAddUpAndTheCarryShareScalesThem) {
    const SpeedCase& c = GetParam();
    Tune([](variant::PlayerConfig_Qv& config) {
        config = variant::PlayerConfig_Qv();  // the defaults: 5 on foot, +5 a vehicle, +10 speed-up
        config.CarrySpeedPercent = 0.5f;
    });
    if (c.vehicle) player->Graphic()->SetVehicle(Ride(false));
    player->SetSpeedUp(c.speedUp);
    if (c.carrying) CarryStolenWorker();
    mover->IsClimbingLadder = c.ladder;
    EXPECT_FLOAT_EQ(player->targetMoveSpeed(), c.speed);
    // Raised by hand and read without stepping a frame, so the fixture's own stick cannot
    // overwrite it with its zero.
    foundation::ControlPositionJoyStick::OnChangeMoveInput.Invoke({0.f, 1.f});
    EXPECT_FLOAT_EQ(HorizontalSpeed(), c.speed) << "what the stick hands the mover";
}
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerSpeed,
    testing::Values(SpeedCase{false, false, false, false, 5.f}, SpeedCase{true, false, false, false, 10.f},
                    SpeedCase{false, true, false, false, 15.f}, SpeedCase{true, true, false, false, 20.f},
                    SpeedCase{false, false, true, false, 2.5f}, SpeedCase{true, true, true, false, 10.f},
                    SpeedCase{true, true, true, true, 5.f}));

TEST_F(PlayerTest, TheStickWalksRelativeToTheCameraAndTurnsTheBodyThatWay) {
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.transform().SetEulerAngles({30.f, 90.f, 0.f});  // looking along +x, tilted down
    player->_mcamera = cameraObject.AddComponent<engine::Camera>();
    // Stick up means away from the camera, which looks along +x here, so he should gain x and keep
    // his z.
    stick->value = {0.f, 1.f};
    StepSeconds(1.0);
    EXPECT_GT(Feet().x, 3.f);
    EXPECT_NEAR(Feet().z, 0.f, 0.05f);
    EXPECT_NEAR(Feet().y, 0.f, 0.1f) << "the camera's tilt does not lift the walk";
    // A dot product above 0.99 puts the facing within about 8 degrees of +x.
    EXPECT_GT(Vector3::Dot(player->Graphic()->transform().forward(), Vector3::right), 0.99f);
    stick->value = {};
    StepFrames(2);
    EXPECT_FLOAT_EQ(HorizontalSpeed(), 0.f);
    EXPECT_GT(Vector3::Dot(player->Graphic()->transform().forward(), Vector3::right), 0.99f)
        << "letting go keeps the facing";
}

TEST_F(PlayerTest, ThePivotStandsOnThePlayersFollowPointAsHeWalks) {
    stick->value = {1.f, 0.f};
    StepSeconds(1.0);
    const engine::Transform* follow = player->Rotator_Qv()->followPoint.get();
    ASSERT_NE(follow, nullptr);
    EXPECT_GT(Feet().x, 3.f);
    // Compared exactly and while he is still walking: a pivot placed before his move would trail
    // by the step of one frame.
    EXPECT_EQ(player->Rotator_Qv()->transform().position(), follow->position());
}

TEST_F(PlayerTest, DeactivatedHeIdlesWithoutThePlayScreenAndActivatedAgainHeHasIt) {
    // The fixture only set the flag, so this call is what brings up the play screen.
    player->ActiveIfAlive();
    const engine::GameObject* screen = engine::GameObject::Find("PlayGUI_Qv");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->activeSelf());
    player->Deactive();
    StepSeconds(0.5);  // its hide animation
    EXPECT_FALSE(player->IsActivated);
    EXPECT_FALSE(screen->activeSelf());
    // Pushed while he is deactivated, so any gain in z would be input that got through.
    stick->value = {0.f, 1.f};
    StepSeconds(0.5);
    EXPECT_NEAR(Feet().z, 0.f, 1e-3f);
    player->ActiveIfAlive();
    EXPECT_TRUE(player->IsActivated);
    EXPECT_TRUE(screen->activeSelf());
}

TEST_F(PlayerTest, AnIdlePlayerTakesNoInput) {
    player->IsActivated = false;
    stick->value = {0.f, 1.f};
    InputDriver::Press(KeyCode::Space);
    StepSeconds(0.5);
    EXPECT_NEAR(Feet().z, 0.f, 1e-3f);
    // A jump would show here: as the jump tests have it, he is still in the air 0.6 s after
    // pressing.
    EXPECT_NEAR(Feet().y, 0.f, 0.1f);
}

// --- 2D zones ---

// The zone's plane runs along z through x = 2: its forward is +x (across the plane), its right -z.
class PlayerZone2D : public PlayerTest {
protected:
    PlayerZone2D() {
        GameObject& planeObject = GameObject::Create("Plane");
        planeObject.transform().SetPositionAndRotation({2.f, 0.f, 0.f},
                                                       engine::Quaternion::Euler(0.f, 90.f, 0.f));
        GameObject& look = GameObject::Create("LookDir");
        look.transform().SetEulerAngles({10.f, 90.f, 0.f});
        lookDir = &look.transform();
        // Done in the constructor, so each zone test starts with the zone already entered.
        player->EnterZone2D(planeObject.transform(), *lookDir);
    }
    engine::Transform* lookDir = nullptr;
};

TEST_F(PlayerZone2D, TheStickMovesAlongThePlaneTowardMinusRightAndIgnoresItsVerticalAxis) {
    mover->SetPosition({2.f, 0.f, 0.f}, engine::Quaternion::identity);
    // Both axes are pushed fully. Only the horizontal one counts in the zone, and it leads along
    // minus the plane's right, which is +z.
    stick->value = {1.f, 1.f};
    StepSeconds(1.0);
    EXPECT_GT(Feet().z, 3.f) << "minus right is +z";
    EXPECT_NEAR(Feet().x, 2.f, 0.05f) << "on the plane, the vertical axis does nothing";
}

TEST_F(PlayerZone2D, APlayerOffThePlaneIsSteeredBackOntoIt) {
    // Measured in the plane's own axes the offset is 1.5 across it; read from world space it would be 2.
    mover->SetPosition({0.5f, 0.f, 0.f}, engine::Quaternion::identity);
    // The vertical axis does nothing in a zone, so whatever brings him from x = 0.5 to 2 is the
    // steering and not the stick.
    stick->value = {0.f, 1.f};
    StepSeconds(3.0);
    EXPECT_NEAR(Feet().x, 2.f, 0.1f);
    EXPECT_NEAR(Feet().z, 0.f, 0.05f) << "no sideways drift";
}

TEST_F(PlayerZone2D, ThePivotLocksToTheZonesAngleAndLeavingFreesItFromThere) {
    variant::Rotator_Qv& pivot = *player->Rotator_Qv();
    // The camera eases into the zone's angle, so it is given time and then compared with a margin
    // of half a degree.
    StepSeconds(2.0);
    EXPECT_TRUE(pivot.isLocked);
    EXPECT_LT(engine::Quaternion::Angle(pivot.transform().rotation(), lookDir->rotation()), 0.5f);
    pivot.UpdateInput(100.f, 100.f);
    EXPECT_EQ(pivot.Angle(), pivot.lockAngle) << "drags are ignored while locked";
    player->ExitZone2D();
    EXPECT_FALSE(pivot.isLocked);
    EXPECT_FALSE(player->isInZone2D);
    // Taking over the locked angle means the view does not jump on leaving.
    EXPECT_EQ(pivot.targetAngle, pivot.lockAngle) << "the free camera starts where the locked one was";
}

// --- Landing, flight, standing ground ---

class SkippingGround : public engine::Component, public variant::IGroundObject_Qv {
public:
    int landed = 0;
    int standing = 0;
    bool skip = false;
    void OnPlayerLanded(Player_Qv&) override { ++landed; }
    void OnPlayerStanding(Player_Qv&) override { ++standing; }
    // True holds back the player's own landing event; the ground itself is still told that he
    // landed.
    bool IsSkipPlayerLanded(Player_Qv&) override { return skip; }
};

struct LandingCase {
    bool skip;
    int landedEvents;
};
class PlayerLandsOnGroundObject : public PlayerTest, public testing::WithParamInterface<LandingCase> {};

TEST_P(PlayerLandsOnGroundObject, TheGroundHearsOfItAndMaySkipTheLanding) {
    // The pad's top is at 0.5, so from a height of 3 he falls 2.5. Under a gravity of 25 that
    // lands at about -11, clearly beyond the -5 asked for below.
    GameObject& pad = varianttest::MakeBox("Pad", {0.f, 0.25f, 5.f}, {2.f, 0.5f, 2.f});
    auto& ground = pad.AddComponent<SkippingGround>();
    ground.skip = GetParam().skip;
    std::vector<float> landings;
    auto sub = player->OnLanded.Subscribe([&](float v) { landings.push_back(v); });
    mover->SetPosition({0.f, 3.f, 5.f}, engine::Quaternion::identity);
    StepSeconds(1.0);
    EXPECT_EQ(ground.landed, 1);
    EXPECT_GT(ground.standing, 10) << "told every frame the player stands on it";
    EXPECT_EQ(player->standingGround.get(), &ground);
    ASSERT_EQ(static_cast<int>(landings.size()), GetParam().landedEvents);
    if (!landings.empty()) {
        EXPECT_LT(landings[0], -5.f) << "the vertical velocity at touch-down";
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, PlayerLandsOnGroundObject,
                         testing::Values(LandingCase{false, 1}, LandingCase{true, 0}));

// Dropped from `height` against the character's gravity of 25: 0.5 lands at -5, 2 at -10, 4 at -14.
struct DropCase {
    float height;
    bool hard;
};
class PlayerDrops : public PlayerTest, public testing::WithParamInterface<DropCase> {};

// Landing speed is the square root of 2 * 25 * height. With the hard limit at -12, a drop from 4
// lands at about -14.1 and sounds hard, while one from 2 lands at -10 and stays soft.
TEST_P(PlayerDrops, ALandingAtOrBelowTheHardVelocitySoundsHardElseItSoundsSoft) {
    auto sounds = std::make_shared<variant::PlayerSoundConfig_Qv>(*player->soundConfigs);
    const engine::AudioClipPtr soft = Clip("soft");
    const engine::AudioClipPtr hard = Clip("hard");
    // One clip in each list leaves no doubt about which would be picked.
    sounds->landingSounds = {soft};
    sounds->hardLandingSounds = {hard};
    player->soundConfigs = sounds;
    Tune([](variant::PlayerConfig_Qv& config) {
        config.HardLandingVelocity = -12.f;
        config.NormalLandingVelocity = -8.f;
    });
    CarryStolenWorker();  // the body shows no landing then, but the sound plays
    mover->SetPosition({0.f, GetParam().height, 0.f}, engine::Quaternion::identity);
    // He was grounded before being lifted, so the test first waits for him to leave the ground.
    // Otherwise the wait for the landing would be over at once.
    ASSERT_TRUE(StepUntil([&] { return !mover->isGrounded; }, 0.2));
    ASSERT_TRUE(StepUntil([&] { return mover->isGrounded; }, 2.0));
    // The drop of 0.5 lands at -5, short of the normal landing velocity of -8, and still plays the
    // soft clip.
    EXPECT_EQ(Playing(soft), GetParam().hard ? 0 : 1);
    EXPECT_EQ(Playing(hard), GetParam().hard ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(Cases, PlayerDrops,
                         testing::Values(DropCase{0.5f, false}, DropCase{2.f, false}, DropCase{4.f, true}));

TEST_F(PlayerTest, FlyingTheUpAndDownButtonsSetTheClimbAndLettingGoEasesItToStill) {
    Tune([](variant::PlayerConfig_Qv& config) {
        config.BaseFlyVelocity = 6.f;
        config.FlyVelocityLerpSpeed = 5.f;
    });
    player->Graphic()->SetVehicle(Ride(true));
    int landings = 0;
    auto sub = player->OnLanded.Subscribe([&](float) { ++landings; });
    InputDriver::Press(KeyCode::R);  // "Up"
    StepSeconds(1.5);
    // The target takes its new value at once while the velocity eases toward it, so one is
    // compared exactly and the other with a margin.
    EXPECT_FLOAT_EQ(player->targetFlyVelocity, 6.f);
    EXPECT_NEAR(player->flyVelocity, 6.f, 0.1f);
    EXPECT_GT(Feet().y, 4.f);
    InputDriver::Release(KeyCode::R);
    InputDriver::Press(KeyCode::Z);  // "Down"
    // Two frames are enough for the target to turn round; the velocity is still on its way down
    // from 6 and is not checked.
    StepFrames(2);
    EXPECT_FLOAT_EQ(player->targetFlyVelocity, -6.f);
    InputDriver::Release(KeyCode::Z);
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(player->targetFlyVelocity, 0.f);
    EXPECT_NEAR(player->flyVelocity, 0.f, 0.1f);
    const float height = Feet().y;
    StepSeconds(0.5);
    EXPECT_NEAR(Feet().y, height, 0.1f) << "hovering: no gravity while flying";
    EXPECT_EQ(landings, 0);
}

// --- Spin attack ---

GameObject& MakeBot(Vector3 at, int layer) {
    GameObject& go = GameObject::Create("Bot");
    go.SetLayer(layer);
    go.transform().SetPosition(at);
    auto& capsule = go.AddComponent<engine::CapsuleCollider>();
    // Raised by 1, so the capsule stands on the bot's position instead of being centered on it.
    capsule.SetCenter({0.f, 1.f, 0.f});
    go.AddComponent<variant::PlayerBot_Qv>();
    return go;
}

TEST_F(PlayerTest, HoldingAttackSpinsOncePerCooldownAndKnocksBackTheBotsInReachOnTheLayer) {
    // Each bot but the first misses one condition: the second is on the layer but 6 away, the
    // third is just as near but on layer 0.
    auto* near = MakeBot({1.5f, 0.f, 0.f}, content::kPlayerLayer).GetComponent<variant::PlayerBot_Qv>();
    auto* far = MakeBot({6.f, 0.f, 0.f}, content::kPlayerLayer).GetComponent<variant::PlayerBot_Qv>();
    auto* elsewhere = MakeBot({0.f, 0.f, 1.5f}, 0).GetComponent<variant::PlayerBot_Qv>();
    int spins = 0;
    bool wasSpinning = false;
    InputDriver::Press(KeyCode::J);
    for (int i = 0; i < 120; ++i) {  // two seconds: a spin of 0.6 s, then the cooldown of 0.5 s
        StepFrame();
        const bool spinning = Animator()->IsDoingAction;
        // Counts only the change from still to spinning, so a spin lasting many frames adds one.
        spins += spinning && !wasSpinning ? 1 : 0;
        wasSpinning = spinning;
    }
    // A spin and its cooldown take 1.1 s together, so spins begin at about 0 and 1.1 s; a third
    // would start at 2.2 s, after the loop has ended.
    EXPECT_EQ(spins, 2);
    EXPECT_TRUE(near->isKnockedOut);
    EXPECT_FALSE(far->isKnockedOut);
    EXPECT_FALSE(elsewhere->isKnockedOut);
}

TEST_F(PlayerTest, CarryingOrMidActionNoSpinStartsAndTheCooldownIsKept) {
    const float due = player->spinTimer.nextTime;
    CarryStolenWorker();
    player->SpinAttack();
    EXPECT_FALSE(Animator()->IsDoingAction);
    // A refused spin must leave the due time alone, or trying while carrying would delay the next
    // real one.
    EXPECT_FLOAT_EQ(player->spinTimer.nextTime, due);
    // The worker is put down first, so the second refusal is due to the running action alone.
    player->WorkerCollector_Qv()->Pop();
    Animator()->Action(variant::ActionType::Attack, {}, {}, {});
    player->SpinAttack();
    EXPECT_FLOAT_EQ(player->spinTimer.nextTime, due);
}

// --- Knock-out ---

struct GuardCase {
    bool shield;
    bool invisible;
    bool knockedOut;
};
class PlayerGuards : public PlayerTest, public testing::WithParamInterface<GuardCase> {};

// The four rows are all the pairings of the two effects, and the outcome follows the shield alone:
// with it he stays up, visible or not.
TEST_P(PlayerGuards, TheShieldBlocksAKnockOutAndInvisibilityDoesNot) {
    player->ToggleShield(GetParam().shield);
    player->ToggleInvisible(GetParam().invisible);
    player->KnockOut(Attacker({-2.f, 0.f, 0.f}).transform());
    EXPECT_EQ(player->IsKnockedOut, GetParam().knockedOut);
    // The attacker stands at x = -2, so a push takes him along +x, and 0.2 s is enough of it to
    // tell.
    StepSeconds(0.2);
    EXPECT_EQ(Feet().x > 1.f, GetParam().knockedOut) << "pushed away from the attacker";
}
INSTANTIATE_TEST_SUITE_P(Cases, PlayerGuards,
                         testing::Values(GuardCase{true, false, false}, GuardCase{false, true, true},
                                         GuardCase{true, true, false}, GuardCase{false, false, true}));

TEST_F(PlayerTest, AKnockOutWhileCarryingSendsTheWorkerBackToItsSlotAndReportsItOnce) {
    // Added before the blow, so the event it sends is recorded.
    AddAnalytics();
    variant::Worker_Qv& worker = CarryStolenWorker();
    ASSERT_TRUE(slot->IsStealing);
    player->KnockOut(Attacker({0.f, 0.f, -2.f}).transform());
    EXPECT_FALSE(player->WorkerCollector_Qv()->CollectedWorker);
    EXPECT_EQ(slot->worker.get(), &worker);
    EXPECT_FALSE(slot->IsStealing);
    EXPECT_EQ(worker.transform().parent(), &slot->transform());
    EXPECT_TRUE(worker.gameObject().activeInHierarchy());
    player->KnockOut(Attacker({0.f, 0.f, -2.f}).transform());  // a second blow while knocked out
    // A single entry, so the second blow sent nothing. The id is the one the carrying helper gave
    // its worker.
    EXPECT_EQ(SentEvents("steal_worker_fail"), std::vector<std::string>{"worker_id=w3 "});
}

TEST_F(PlayerTest, AKnockedOutPlayerStopsAtOnceKeepsItsFacingAndRecoversAfterThePush) {
    stick->value = {1.f, 0.f};
    StepSeconds(0.5);
    const Vector3 facing = player->Graphic()->transform().forward();
    // Placed 2 behind him along z while he walks along x, so the push runs across his facing. A
    // body that turned with the push would fail the check below.
    player->KnockOut(Attacker(Feet() + Vector3(0.f, 0.f, -2.f)).transform());
    StepFrames(2);
    // The stick is still held to the right, so a speed of 0 means it is no longer listened to.
    EXPECT_FLOAT_EQ(HorizontalSpeed(), 0.f);
    EXPECT_GT(Vector3::Dot(player->Graphic()->transform().forward(), facing), 0.99f);
    EXPECT_EQ(player->GetAnimationState(), variant::AnimationState::Dead);
    // The collider is off during the push, so its return marks the moment from which the knock-out
    // time is measured.
    EXPECT_TRUE(StepUntil([&] { return mover->IsColliderEnabled(); }, 1.0)) << "the push has landed";
    // 1.3 s and then 0.3 s more bracket the 1.5 s: still down before it, up again after.
    StepSeconds(1.3);
    EXPECT_TRUE(player->IsKnockedOut) << "knocked out for 1.5 real seconds after the push";
    StepSeconds(0.3);
    EXPECT_FALSE(player->IsKnockedOut);
    EXPECT_GT(Feet().z, 8.f) << "pushed 10 away from the attacker";
}

// --- Effects ---

TEST_F(PlayerTest, FootstepsSoundWhileWalkingOnTheGroundAndResumeOneDelayAfterALanding) {
    auto* effector = player->gameObject().GetComponent<variant::PlayerEffector_Qv>();
    ASSERT_NE(effector, nullptr);
    auto sounds = std::make_shared<variant::PlayerSoundConfig_Qv>();
    const engine::AudioClipPtr step = engine::AudioClip::Create("step", 0.05f);
    sounds->footStepRunSounds = {step};
    effector->soundConfigs = sounds;
    effector->walkCaller.timeDelay = 0.3f;
    std::vector<float> steps;  // when each began
    bool sounding = false;
    auto stepFor = [&](double seconds) {
        // Frames are counted at 60 a second, and the half rounds to the nearest: if 1.2 * 60 comes
        // out a hair under 72, it still gives 72.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            StepFrame();
            const bool now = Playing(step) > 0;
            // A step is noted when the sound begins. The clip lasts 0.05 s against a delay of 0.3
            // s, so there is silence between two steps to tell them apart.
            if (now && !sounding) steps.push_back(engine::Time::time());
            sounding = now;
        }
    };
    stick->value = {1.f, 0.f};
    stepFor(1.0);
    // With 0.3 s between them, one second has room for steps at about 0.3, 0.6 and 0.9.
    EXPECT_GE(steps.size(), 3u);
    steps.clear();
    player->Jump();
    float landedAt = 0.f;
    auto sub = player->OnLanded.Subscribe([&](float) { landedAt = engine::Time::time(); });
    stepFor(1.2);
    ASSERT_GT(landedAt, 0.f);
    ASSERT_FALSE(steps.empty());
    // The next step is due 0.3 s after the landing; asking for 0.25 leaves a few frames of slack.
    EXPECT_GT(steps.front(), landedAt + 0.25f) << "none in the air, and one delay after touching down";
    EXPECT_TRUE(effector->movingParticle->gameObject().activeSelf());
    steps.clear();
    player->Graphic()->SetVehicle(Ride(false));
    stepFor(1.0);
    EXPECT_TRUE(steps.empty()) << "a rider makes no footsteps";
}

// --- Skins while carrying, debug keys ---

// Counts how often its object goes inactive, which would end the object's routines.
class DisableCounter : public engine::Component {
public:
    int disables = 0;

protected:
    void OnDisable() override { ++disables; }
};

// A ledge as high as the road's, 1.5 ahead: walked at with the jump held, the player climbs it.
TEST_F(PlayerTest, ALedgeClimbSoundsResetsTheJumpsAndPlaysAtNormalSpeedThenTheSpeedUpsAgain) {
    auto sounds = std::make_shared<variant::PlayerSoundConfig_Qv>(*player->soundConfigs);
    const engine::AudioClipPtr climb = Clip("climb");
    sounds->climbSounds = {climb};
    player->soundConfigs = sounds;
    Tune([](variant::PlayerConfig_Qv& config) { config.SpeedUpAnimatorSpeed = 1.5f; });
    player->SetSpeedUp(true);
    // The box is 3 deep around z = 3 and 1.6 high around y = 0.8, so its face stands at z = 1.5
    // and its top at 1.6.
    varianttest::MakeBox("Ledge", {0.f, 0.8f, 3.f}, {4.f, 1.6f, 3.f});
    // The value -1 stays if the climb never starts, so it cannot be mistaken for a jump count of
    // 0.
    int jumpsAtStart = -1;
    float speedAtStart = 0.f;
    int soundsAtStart = 0;
    // Read inside the event because all three belong to the moment the climb starts; by the time
    // the wait below returns they could have changed.
    auto started = mover->OnStartClimb.Subscribe([&] {
        jumpsAtStart = player->jumpCountVar.Value();
        speedAtStart = player->Graphic()->animatorSpeed;
        soundsAtStart = Playing(climb);
    });
    int finished = 0;
    auto done = mover->OnFinishClimb.Subscribe([&] { ++finished; });
    stick->value = {0.f, 1.f};
    InputDriver::Press(KeyCode::Space);
    ASSERT_TRUE(StepUntil([&] { return mover->IsClimbing; }, 3.0)) << "the jump reaches the ledge";
    // A held button jumps again as soon as he is grounded, which would take him off the ledge he
    // is about to stand on.
    InputDriver::Release(KeyCode::Space);
    EXPECT_EQ(jumpsAtStart, 0);
    EXPECT_FLOAT_EQ(speedAtStart, 1.f) << "the climb plays at its own speed";
    EXPECT_EQ(soundsAtStart, 1);
    ASSERT_TRUE(StepUntil([&] { return finished > 0; }, 3.0));
    EXPECT_FLOAT_EQ(player->Graphic()->animatorSpeed, 1.5f) << "the speed-up's pace again";
    stick->value = {};
    StepSeconds(0.5);
    EXPECT_GT(Feet().y, 1.5f) << "standing on the ledge";
}

TEST_F(PlayerTest, ANewSkinKeepsTheCarriedWorkerOnTheNewBodysCarrySlot) {
    variant::Worker_Qv& worker = CarryStolenWorker();
    // The worker hangs from the old body, so it would go inactive along with it unless it is moved
    // to the new one first.
    auto& counter = worker.gameObject().AddComponent<DisableCounter>();
    // Kept only for comparing addresses after the change; the old body itself is not used again.
    const variant::CharacterModel_Qv* oldBody = player->Graphic()->Model.get();
    ASSERT_EQ(worker.transform().parent(), oldBody->StealSlot.get());
    variant::SkinData_Qv skin;
    skin.ID = "diver";
    skin.ModelTemplate = engine::Prefab::Find("Prefabs/Variant/Characters/Diver");
    player->ChangeSkin(&skin);
    const variant::CharacterModel_Qv* newBody = player->Graphic()->Model.get();
    ASSERT_NE(newBody, oldBody);
    EXPECT_EQ(worker.transform().parent(), newBody->StealSlot.get());
    EXPECT_EQ(counter.disables, 0) << "not sent to the pool with the old body";
}

// Debug keys: a desktop's keyboard alone is not enough, the debug shortcuts must be on too.
TEST_F(PlayerTest, TheSpeedUpAndInvisibilityKeysActOnlyWithTheDebugShortcuts) {
    struct Case {
        bool keyboard;
        bool debug;
    };
    // The pairing that acts has to come last: it leaves the speed-up and the invisibility on, and
    // a case after it that expects them off would fail.
    for (const Case c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "keyboard " << c.keyboard << ", debug " << c.debug);
        engine::Input::SetKeyboardPresent(c.keyboard);
        engine::Input::SetDebugShortcuts(c.debug);
        InputDriver::Press(KeyCode::F);
        InputDriver::Press(KeyCode::I);
        StepFrame();
        InputDriver::Release(KeyCode::F);
        InputDriver::Release(KeyCode::I);
        // Steps a frame with both keys up, so the next case's press counts as a new one.
        StepFrame();
        const bool acts = c.keyboard && c.debug;
        EXPECT_EQ(player->IsSpeedUp, acts);
        EXPECT_EQ(player->IsInvisible, acts);
        EXPECT_EQ(player->Graphic()->isInvisible, acts);
    }
    // Both switches are static and outlive the test, so they are turned off for those that follow.
    engine::Input::SetDebugShortcuts(false);
    engine::Input::SetKeyboardPresent(false);
}

}  // namespace
