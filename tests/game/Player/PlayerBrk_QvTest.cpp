/*
 * Runs the real player prefab through simulated input and frames, and checks speed, jump force,
 * knock-outs, landings, attacks, carried workers and teleports. The fixture stands the player on a
 * floor beside a data manager and a world whose mode a test picks, and saved levels are written
 * straight to the preferences. Many values are brought up to date by a frame, so tests change a
 * setting, step, and then read the ability. Calls that must act at once are checked with no step
 * in between. Speed, jump and landing have tables of cases.
 */
#include "game/Player/PlayerBrk_Qv.h"

#include <climits>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "character_template/Scripts/Camera/CharacterRotatorQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterJumpQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMove3DQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMoveForce.h"
#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "engine/services/AdMediation.h"
#include "game/GUI/NotiAreaGUIBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/RareZoneBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/StealZoneBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/World Button/IClicktable.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/CharacterGraphicBrk_Qv.h"
#include "game/Player/CollectableWorker.h"
#include "game/Player/FallZOne.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "game/Player/StealerExtension.h"
#include "game/Player/WeaponData_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "game/Roller/RollerData.h"
#include "game/Roller/StatsListener.h"
#include "support/GameDataTest.h"
#include "support/InputDriver.h"

namespace {
using game::GameMode;
using game::PlayerBrk_Qv;

// The player from its real template standing on a floor, with the data manager that holds its saved
// levels and a current world of the mode a test asks for.
class Player : public testsupport::GameDataTest {
protected:
    Player() {
        // Prefabs are registered before one is looked up, and the data manager and world are in
        // place before the player is instantiated, so they exist when it starts.
        content::RegisterAll();
        Add<game::DataManagerBrk_Qv>("DataManager");
        world = MakeWorld("w");
        AddLoader(world);
        auto& floor = engine::GameObject::Create("Floor");
        // A centre at -0.5 with a height of 1 puts the top face at y = 0, and the 40 by 40 size
        // reaches 20 units from the origin along x and z.
        floor.transform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
        player = engine::Instantiate<PlayerBrk_Qv>(engine::Prefab::Find(content::kPlayerPrefab));
        // The config is copied and the copy handed to the player, so tests can change values
        // through config without altering the object the prefab refers to. The base numbers 12, 5
        // and 5 are what many expected values below are worked from.
        config = std::make_shared<game::PlayerConfigBrk_Qv>(*player->configs);
        config->JumpForce = 12.f;
        config->BaseMoveSpeed = 5;
        config->BaseSlowSpeed = 5;
        player->configs = config;
        StepFrame();
    }
    // WqMode has no flag of its own: it leaves both false, while LvMode and JvMode set one each.
    void SetMode(GameMode mode) {
        world->IsLvMode = mode == GameMode::LvMode;
        world->IsJvMode = mode == GameMode::JvMode;
    }
    // The body of the first skin, so the animator's state can be read.
    void GiveBody() {
        auto skin = std::make_shared<game::SkinDataBrk_Qv>();
        skin->ID = "classic";
        skin->ModelTemplate = engine::Prefab::Find("Prefabs/Characters/CharacterClassic");
        player->Graphic()->ChangeModel(skin);
    }
    float MoveSpeed() const { return player->move3DAbility->moveSpeed; }
    float JumpForce() const { return player->jumpAbility->jumpForce; }

    std::shared_ptr<game::WorldDataBrk_Qv> world;
    std::shared_ptr<game::PlayerConfigBrk_Qv> config;
    PlayerBrk_Qv* player = nullptr;
};

// The walking speed written each frame, by mode, saved level and slowing.
struct SpeedCase {
    const char* name;
    GameMode mode;
    int level;  // of the mode's own speed key
    bool slowed;
    int baseSlowSpeed;
    float speed;
    // GoogleTest calls this to describe the parameter, so a failure shows the case's name instead
    // of raw bytes.
    friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }
};
class PlayerSpeed : public Player, public testing::WithParamInterface<SpeedCase> {};

TEST_P(PlayerSpeed, FollowsTheModesCurveOfTheSavedLevel) {
    const SpeedCase& c = GetParam();
    SetMode(c.mode);
    config->BaseSlowSpeed = c.baseSlowSpeed;
    // WqMode keeps its level under its own key. The JvMode rows write "speed_values" as well and
    // still expect the base speed, so the level must have no effect there.
    engine::PlayerPrefs::SetInt(c.mode == GameMode::WqMode ? "speed_values_wq" : "speed_values", c.level);
    // The other world's level must not leak into this one.
    engine::PlayerPrefs::SetInt(c.mode == GameMode::WqMode ? "speed_values" : "speed_values_wq", 77);
    player->SetSpeedDown(c.slowed);
    StepFrame();
    EXPECT_NEAR(MoveSpeed(), c.speed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerSpeed,
    testing::Values(SpeedCase{"LavaLevel0", GameMode::LvMode, 0, false, 5, 5.f},
                    SpeedCase{"LavaLevel20", GameMode::LvMode, 20, false, 5, 15.f},
                    SpeedCase{"LavaLevel100", GameMode::LvMode, 100, false, 5, 40.f},
                    SpeedCase{"LavaLevel200", GameMode::LvMode, 200, false, 5, 43.f},
                    SpeedCase{"LavaLevel5", GameMode::LvMode, 5, false, 5, 10.f},
                    SpeedCase{"LavaLevel60", GameMode::LvMode, 60, false, 5, 15.f + 25.f * 0.574349177f},
                    SpeedCase{"LavaSlowedLevel0", GameMode::LvMode, 0, true, 5, 5.f},
                    SpeedCase{"LavaSlowedLevel150", GameMode::LvMode, 150, true, 5, 5.f},
                    SpeedCase{"LavaSlowedToThree", GameMode::LvMode, 0, true, 3, 3.f},
                    SpeedCase{"LavaSlowedToThreeHighLevel", GameMode::LvMode, 90, true, 3, 3.f},
                    SpeedCase{"JumpLevel0", GameMode::WqMode, 0, false, 5, 5.f},
                    SpeedCase{"JumpLevel20", GameMode::WqMode, 20, false, 5, 15.f},
                    SpeedCase{"JumpLevel100", GameMode::WqMode, 100, false, 5, 40.f},
                    SpeedCase{"JumpSlowed", GameMode::WqMode, 100, true, 5, 5.f},
                    SpeedCase{"RollerOutsideStealZone", GameMode::JvMode, 50, false, 5, 5.f},
                    SpeedCase{"RollerSlowedOutside", GameMode::JvMode, 50, true, 3, 5.f}));

// Outside a steal zone the stats are ignored and the config gives 5 and 12. Inside, the speed is
// the stat plus the roller's bonus, 9 + 2 = 11, while the jump is the stat alone, 17.
TEST_F(Player, RollerWorldMovesAndJumpsByItsStatsOnlyInsideAStealZone) {
    SetMode(GameMode::JvMode);
    player->speedStats->value = 9.f;
    player->jumpStats->value = 17.f;
    game::RollerData roller;
    roller.SpeedBonus = 2.f;
    player->OnChangeRollers(&roller);
    StepFrame();
    EXPECT_FLOAT_EQ(MoveSpeed(), 5.f);
    EXPECT_FLOAT_EQ(JumpForce(), 12.f);
    player->EnterStealZone();
    player->SetSpeedDown(true);  // slowing has no say in the roller world
    StepFrame();
    EXPECT_FLOAT_EQ(MoveSpeed(), 11.f);
    EXPECT_FLOAT_EQ(JumpForce(), 17.f);
    player->OnChangeRollers(nullptr);
    StepFrame();
    EXPECT_FLOAT_EQ(MoveSpeed(), 9.f) << "no roller worn, no bonus";
    player->ExitStealZone();
    StepFrame();
    EXPECT_FLOAT_EQ(MoveSpeed(), 5.f);
}

TEST_F(Player, ALevelBoughtAndASlowTakeEffectOnTheNextFrameAndStayUntilCleared) {
    StepFrame();
    EXPECT_FLOAT_EQ(MoveSpeed(), 5.f);
    // Writing the preference is all a purchase needs: the level is read again on the next frame,
    // without an event, and the speed goes from 5 to 15.
    engine::PlayerPrefs::SetInt("speed_values", 20);
    StepFrame();
    EXPECT_FLOAT_EQ(MoveSpeed(), 15.f);
    player->SetSpeedDown(true);
    // The slow is set once and left for 30 frames, so it must hold without being renewed.
    StepFrames(30);
    EXPECT_FLOAT_EQ(MoveSpeed(), 5.f);
    EXPECT_TRUE(player->IsSlowDown);
    player->SetSpeedUp(true);
    player->SetSpeedDown(false);
    StepFrame();
    EXPECT_FLOAT_EQ(MoveSpeed(), 15.f) << "the speed-up drives only its particle";
    EXPECT_TRUE(player->IsSpeedUp);
}

TEST_F(Player, SlowingOrSpeedingUpSetsThePlaybackSpeedAsAFactorOfTheBaseSpeedAtOnce) {
    GiveBody();
    StepFrame();
    // The new level needs a frame to become the current speed of 15; the two calls after it must
    // work without one. The slowed speed of 5 over the base of 5 gives 1, and 15 over 5 gives 3.
    engine::PlayerPrefs::SetInt("speed_values", 20);
    StepFrame();
    const engine::Animator& body = *player->Graphic()->Model->animator->animator;
    player->SetSpeedDown(true);  // no frame in between: the factor, never the raw speed
    EXPECT_FLOAT_EQ(body.speed, 1.f) << "slowed to the base speed";
    player->SetSpeedDown(false);
    EXPECT_FLOAT_EQ(body.speed, 3.f) << "15 m/s over a base of 5";
}

// The jump force written into the jump ability, by mode, level, double jump and slowing.
struct JumpCase {
    const char* name;
    GameMode mode;
    float baseJump;
    int level;  // of the mode's own jump key
    bool doubleJump;
    bool slowed;
    float force;
    int shown;  // the mode's UpdateValueJump
    friend void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }
};
class PlayerJump : public Player, public testing::WithParamInterface<JumpCase> {};

TEST_P(PlayerJump, WritesTheModesJumpForce) {
    const JumpCase& c = GetParam();
    SetMode(c.mode);
    config->JumpForce = c.baseJump;
    engine::PlayerPrefs::SetInt(c.mode == GameMode::WqMode ? "jump_values_wq" : "jump_values", c.level);
    // Slowing takes the WqMode force back to its base, 12 at level 40, but leaves the shown 52 as
    // it is. In LvMode it changes neither.
    player->SetSpeedDown(c.slowed);
    player->SetDoubleJump(c.doubleJump);
    StepFrame();
    EXPECT_NEAR(JumpForce(), c.force, 1e-4f);
    EXPECT_EQ(c.mode == GameMode::WqMode ? player->UpdateValueJumpWq() : player->UpdateValueJump(), c.shown);
}

// In LvMode the base 12.7 counts as 12 and a level adds 1, so level 3 gives 15. Double jump turns
// 15 into 21 and 12 into 16, which fits a factor of 1.4 cut to a whole number. In WqMode the shown
// value is 12 plus the level, while the force adds 25 * sqrt(level / 20) at levels 20 and 30,
// where 1.22474487 is the root of 1.5. It then flattens, adding 36.9 at level 60 and 39 at level
// 80.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerJump,
    testing::Values(
        JumpCase{"LavaLevel3", GameMode::LvMode, 12.7f, 3, false, false, 15.f, 15},
        JumpCase{"LavaDoubleJump", GameMode::LvMode, 12.7f, 3, true, false, 21.f, 21},
        JumpCase{"LavaSlowedIgnored", GameMode::LvMode, 12.7f, 3, false, true, 15.f, 15},
        JumpCase{"JumpWorldLevel0", GameMode::WqMode, 12.f, 0, false, false, 12.f, 12},
        JumpCase{"JumpWorldLevel20", GameMode::WqMode, 12.f, 20, false, false, 37.f, 32},
        JumpCase{"JumpWorldLevel30", GameMode::WqMode, 12.f, 30, false, false, 12.f + 25.f * 1.22474487f, 42},
        JumpCase{"JumpWorldLevel60", GameMode::WqMode, 12.f, 60, false, false, 12.f + 36.9f, 72},
        JumpCase{"JumpWorldLevel80", GameMode::WqMode, 12.f, 80, false, false, 12.f + 39.f, 92},
        JumpCase{"JumpWorldSlowed", GameMode::WqMode, 12.f, 40, false, true, 12.f, 52},
        // A damaged save: the level reads as 0 instead of overflowing the force.
        JumpCase{"LavaSavedLevelBeyondInt", GameMode::LvMode, 12.7f, INT_MAX, true, false, 16.f, 16},
        JumpCase{"LavaSavedLevelNegative", GameMode::LvMode, 12.7f, -50, false, false, 12.f, 12},
        JumpCase{"JumpWorldSavedLevelLowest", GameMode::WqMode, 12.f, INT_MIN, false, false, 12.f, 12}));

// SetDoubleJump has to write the force itself, since no frame runs between the calls and the
// checks. The numbers match the table: 12 + 3 = 15, and 21 with the double jump.
TEST_F(Player, DoubleJumpSyncsTheLavaJumpForceAtOnce) {
    engine::PlayerPrefs::SetInt("jump_values", 3);
    config->JumpForce = 12.7f;
    player->SetDoubleJump(true);
    EXPECT_FLOAT_EQ(JumpForce(), 21.f) << "without waiting for a frame";
    player->SetDoubleJump(false);
    EXPECT_FLOAT_EQ(JumpForce(), 15.f);
}

TEST_F(Player, AKnockOutLastsUntilTheLandingThenStunsForItsTimeEvenWhilePaused) {
    GiveBody();
    // Lets the player settle on the floor first. A knock-out ends with a landing, so it should
    // start from the ground.
    StepSeconds(0.5);
    ASSERT_TRUE(player->IsGrounded());
    player->KnockOut({1.f, 5.f, 0.f}, 6.f, 3.f);
    EXPECT_TRUE(player->IsKnockedOut);
    EXPECT_FALSE(player->CanAttack()) << "no target of the keeper while knocked out";
    StepFrame();
    EXPECT_TRUE(player->moveForceAbility->enabled());
    EXPECT_FALSE(player->jumpAbility->enabled());
    // The vertical 5 in the given direction is dropped, leaving movement along x alone.
    EXPECT_EQ(player->moveForceAbility->direction, engine::Vector3(1.f, 0.f, 0.f));
    // The stun begins at the landing, whose moment depends on the flight, so the test waits for
    // the flag and gives up after 5 seconds.
    ASSERT_TRUE(StepUntil([&] { return player->IsStunning; }, 5.0));
    EXPECT_FALSE(player->IsKnockedOut);
    // At a time scale of 0, scaled time stands still, so a stun that ends during these steps must
    // be counted in unscaled time. The two waits lie on either side of its end: 0.1 short of
    // kStunTime, then 0.2 further.
    engine::Time::SetTimeScale(0.f);
    StepFrame();
    EXPECT_EQ(player->Graphic()->Model->animator->CurrentState, game::AnimationState::Dead);
    EXPECT_TRUE(player->moveForceAbility->enabled()) << "held still while stunned";
    StepSeconds(PlayerBrk_Qv::kStunTime - 0.1);
    EXPECT_TRUE(player->IsStunning);
    StepSeconds(0.2);
    EXPECT_FALSE(player->IsStunning);
    engine::Time::SetTimeScale(1.f);
    // The stun flag has already cleared during the pause; the abilities and the animation are read
    // after one more frame, which gives the update a chance to put them back.
    StepFrame();
    EXPECT_FALSE(player->moveForceAbility->enabled());
    EXPECT_TRUE(player->jumpAbility->enabled());
    EXPECT_EQ(player->Graphic()->Model->animator->CurrentState, game::AnimationState::Locomotion);
}

TEST_F(Player, AKnockOutIsIgnoredUnderTheShieldWhileDeadOrAlreadyKnockedOut) {
    StepSeconds(0.5);
    // The causes of refusal are lifted one at a time, so a single cause is in force whenever a
    // knock-out is refused.
    player->ToggleShield(true);
    EXPECT_TRUE(player->shield->activeSelf());
    player->KnockOut({1.f, 0.f, 0.f}, 6.f, 3.f);
    EXPECT_FALSE(player->IsKnockedOut) << "shielded";
    player->ToggleShield(false);
    EXPECT_FALSE(player->shield->activeSelf());

    player->IsAlive = false;
    player->KnockOut({1.f, 0.f, 0.f}, 6.f, 3.f);
    EXPECT_FALSE(player->IsKnockedOut) << "not alive";
    player->IsAlive = true;

    player->KnockOut({1.f, 0.f, 0.f}, 6.f, 3.f);
    ASSERT_TRUE(player->IsKnockedOut);
    // The second knock-out is much stronger and points along z, so if it got through, the fall
    // velocity or the direction would give it away.
    const float fall = player->Controller()->fallVelocity;
    player->KnockOut({0.f, 0.f, 1.f}, 30.f, 30.f);
    EXPECT_FLOAT_EQ(player->Controller()->fallVelocity, fall) << "a second knock-out does not jump again";
    EXPECT_EQ(player->moveForceAbility->direction, engine::Vector3(1.f, 0.f, 0.f));
}

TEST_F(Player, DieStunsForASecondAndADeathWhileStunnedNeverFinishes) {
    // One counter tells the two callbacks apart: the first adds 1 and the second 10. A final value
    // of 1 means the first ran once and the second was not called.
    int finished = 0;
    player->Die([&] { ++finished; });
    EXPECT_TRUE(player->IsStunning);
    player->Die([&] { finished += 10; });
    StepSeconds(PlayerBrk_Qv::kDieTime + 0.1);
    EXPECT_FALSE(player->IsStunning);
    EXPECT_EQ(finished, 1);
    player->KnockOut({1.f, 0.f, 0.f}, 6.f, 3.f);
    player->Revive();
    EXPECT_FALSE(player->IsKnockedOut);
    EXPECT_TRUE(player->IsAlive);
}

// Which landing the body plays for a fall's lowest vertical velocity (hard at -25, normal at -12).
struct LandingCase {
    float minFallVelocity;
    int landingType;  // the animator's "LandingType"; 7 where no landing plays
};
class PlayerLanding : public Player, public testing::WithParamInterface<LandingCase> {};

TEST_P(PlayerLanding, PlaysTheLandingOfTheFallsVelocity) {
    config->HardLandingVelocity = -25.f;
    config->NormalLandingVelocity = -12.f;
    GiveBody();
    StepFrame();
    engine::Animator& body = *player->Graphic()->Model->animator->animator;
    // A marker that neither landing writes. The normal landing is type 0, so starting from 0 would
    // not show whether it had been played.
    body.SetInteger("LandingType", 7);
    // The ground event is raised by hand with the chosen velocity, so no real fall has to be tuned
    // to reach exactly -12 or -25.
    player->Controller()->OnEnterGround.Invoke(engine::RaycastHit{}, GetParam().minFallVelocity);
    EXPECT_EQ(body.GetInteger("LandingType"), GetParam().landingType);
}

// Both limits are inclusive: exactly -25 is still the hard landing, type 1, and exactly -12 is
// still the normal one, type 0. A fall at -11 plays no landing and leaves the marker.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerLanding,
                         testing::Values(LandingCase{-40.f, 1}, LandingCase{-25.f, 1}, LandingCase{-20.f, 0},
                                         LandingCase{-12.f, 0}, LandingCase{-11.f, 7}, LandingCase{0.f, 7}));

// A field worker that only says whether its theft is complete.
class FieldWorker : public game::CollectableWorker {
public:
    bool stealed = false;
    std::vector<std::string> calls;
    void EnterSlot(engine::Transform& slot) override { transform().SetParent(slot); }
    bool HasCurrentSlot() const override { return false; }
    bool BeStealed() const override { return stealed; }
    void BackToLastSlot() override { calls.push_back("back to slot"); }
    void BeDrop(engine::Transform&) override { calls.push_back("dropped"); }
    // Sets the flag as well as logging the call, so BeStealed turns true and the player no longer
    // counts as stealing.
    void StealSuccess() override {
        stealed = true;
        calls.push_back("stolen");
    }
    std::string DataID() const override { return "w1"; }
};

// Presses a key bound to one of the player's actions for a frame.
void PressFor(engine::KeyCode key, const std::function<void()>& step) {
    // The press and the release get a step each, so the key is up again before the next press and
    // that one counts as new.
    testsupport::InputDriver::Press(key);
    step();
    testsupport::InputDriver::Release(key);
    step();
}

TEST_F(Player, AttackIsRefusedWhileCarryingAnUnstolenWorkerAndAgainUntilTheCooldownAfterTheSwing) {
    GiveBody();
    StepSeconds(0.5);
    auto* animator = player->Graphic()->Model->animator.get();
    auto press = [&] {
        testsupport::InputDriver::Press(engine::KeyCode::J);
        StepFrame();
        testsupport::InputDriver::Release(engine::KeyCode::J);
        StepFrame();
    };
    auto& worker = engine::GameObject::Create("Worker").AddComponent<FieldWorker>();
    // The worker goes straight to the collector, which leaves the player where he is; the player's
    // own Collect would also step onto it.
    player->workerCollector->Collect(&worker);
    player->EnterStealZone();
    EXPECT_TRUE(player->IsStealing());
    const float due = player->spinTimer.nextTime;
    press();
    EXPECT_FALSE(animator->IsDoingAction);
    EXPECT_FLOAT_EQ(player->spinTimer.nextTime, due) << "a refused attack leaves the cooldown alone";

    // Changes the flag without ending the carrying, so what holds the attack back is the
    // incomplete theft and not the worker in hand.
    worker.stealed = true;
    EXPECT_FALSE(player->IsStealing());
    press();
    EXPECT_TRUE(animator->IsDoingAction) << "a complete theft no longer holds the attack back";
    // The swing is waited out so that the next press can fail for one reason, the cooldown. A
    // press works again after a full timeDelay has passed.
    StepUntil([&] { return !animator->IsDoingAction; });
    press();
    EXPECT_FALSE(animator->IsDoingAction) << "the cooldown counts from the end of the swing";
    StepSeconds(player->spinTimer.timeDelay);
    press();
    EXPECT_TRUE(animator->IsDoingAction);
}

// Two real bots, one within the weapon's reach east of the player and one beyond it.
TEST_F(Player, TheSwingOfAHeldWeaponKnocksBackEveryBotWithinItsRangeByItsForce) {
    GiveBody();
    auto weapon = std::make_shared<game::WeaponData_Qv>();
    weapon->ID = "hammer";
    weapon->Range = 2.5f;
    weapon->Force = 6.f;
    weapon->Template = engine::Prefab::Find("Prefabs/Characters/WeaponHammer");
    const auto bot = [](engine::Vector3 at) {
        return engine::Instantiate<game::PlayerBotBrk_Qv>(engine::Prefab::Find(content::kPlayerBotPrefab), at,
                                                          engine::Quaternion::identity);
    };
    // The near bot stands 2 from the player, inside the weapon's range of 2.5, and the far one 4
    // away. Pushed 6 along x, the near bot should end at 2 + 6 = 8, still on the floor, which
    // reaches to 20.
    game::PlayerBotBrk_Qv* near = bot({2.f, 0.f, 0.f});
    game::PlayerBotBrk_Qv* far = bot({0.f, 0.f, -4.f});
    ASSERT_TRUE(near && far);
    StepSeconds(0.5);
    const auto swing = [&] {
        testsupport::InputDriver::Press(engine::KeyCode::J);
        StepFrame();
        testsupport::InputDriver::Release(engine::KeyCode::J);
        // A whole second follows the release, enough for the swing to land and for a knocked bot
        // to cover its distance before positions are read.
        StepSeconds(1.0);
    };

    swing();
    EXPECT_FALSE(near->isKnockedOut) << "without a weapon the swing is for show";
    EXPECT_NEAR(near->transform().position().x, 2.f, 1e-3f);

    player->Graphic()->EquipWeapon(weapon);
    // The swing without a weapon used up the cooldown too, so the next press would be refused
    // without this wait.
    StepSeconds(player->spinTimer.timeDelay);
    swing();
    EXPECT_TRUE(near->isKnockedOut);
    EXPECT_NEAR(near->transform().position().x, 8.f, 0.05f) << "6 m straight away from the player";
    EXPECT_NEAR(near->transform().position().z, 0.f, 0.05f);
    EXPECT_FALSE(far->isKnockedOut) << "beyond the weapon's range";
    EXPECT_NEAR(far->transform().position().z, -4.f, 1e-3f);
}

TEST_F(Player, AKnockOutPutsACarriedFieldWorkerBackOnTheGround) {
    GiveBody();
    StepSeconds(0.5);
    auto& worker = engine::GameObject::Create("Worker").AddComponent<FieldWorker>();
    player->workerCollector->Collect(&worker);
    player->EnterStealZone();
    player->KnockOut({1.f, 0.f, 0.f}, 6.f, 3.f);
    // The fake logs being dropped and going back to its slot under different words, so this also
    // rules out the worker being sent back.
    EXPECT_EQ(worker.calls, std::vector<std::string>{"dropped"});
    EXPECT_FALSE(player->workerCollector->CollectedWorker);
    EXPECT_FALSE(player->IsStealing());
}

TEST_F(Player, TakingAWorkerStepsOntoItAndLeavingTheStealZoneCompletesTheTheftOnce) {
    auto& worker = engine::GameObject::Create("Worker").AddComponent<FieldWorker>();
    worker.transform().SetPosition({3.f, 0.f, 2.f});
    int taken = 0;
    auto sub = PlayerBrk_Qv::OnCollectWorker.Subscribe([&](game::CollectableWorker&) { ++taken; });
    // The player's own Collect does more than the collector's: it moves the player to the worker
    // and raises OnCollectWorker.
    player->Collect(&worker);
    EXPECT_LT(engine::Vector3::Distance(player->GetPosition(), {3.f, 0.f, 2.f}), 1e-3f);
    EXPECT_EQ(player->workerCollector->CollectedWorker.get(), &worker);
    EXPECT_EQ(taken, 1);

    auto& zone = engine::GameObject::Create("StealZone").AddComponent<game::StealZoneBrk_Qv>();
    // Two entries and one exit still complete the theft. The second exit finds it already done, so
    // "stolen" stays logged once, and the zone count ends at 0.
    zone.OnCharacterEnter(*player->controller->Controller());
    zone.OnCharacterEnter(*player->controller->Controller());
    EXPECT_TRUE(player->IsStealing());
    zone.OnCharacterExit(*player->controller->Controller());
    EXPECT_EQ(worker.calls, std::vector<std::string>{"stolen"}) << "any exit completes it";
    EXPECT_FALSE(player->IsStealing());
    zone.OnCharacterExit(*player->controller->Controller());
    EXPECT_EQ(worker.calls, std::vector<std::string>{"stolen"});
    EXPECT_EQ(player->stealZoneCount, 0);
}

TEST_F(Player, TheRareAreaShowsItsNoticeToThePlayerOnly) {
    auto& zone = engine::GameObject::Create("RareZone").AddComponent<game::RareZoneBrk_Qv>();
    zone.content = "Rare workers ahead";
    // A bare character controller has no player on it, so the zone has to tell the two apart. The
    // null check comes before the player enters, while no notice should exist.
    auto& bot = engine::GameObject::Create("Bot").AddComponent<engine::CharacterController>();
    zone.OnCharacterEnter(bot);
    EXPECT_EQ(engine::FindObjectOfType<game::NotiAreaGUIBrk_Qv>(), nullptr);
    zone.OnCharacterEnter(*player->controller->Controller());
    auto* notice = engine::FindObjectOfType<game::NotiAreaGUIBrk_Qv>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->gameObject().activeInHierarchy());
    EXPECT_EQ(notice->contentText->text, "Rare workers ahead");
}

TEST_F(Player, TheDropActionPutsAFieldWorkerDownOnlyUntilItsTheftIsComplete) {
    auto& worker = engine::GameObject::Create("Worker").AddComponent<FieldWorker>();
    player->Collect(&worker);
    player->EnterStealZone();
    PressFor(engine::KeyCode::G, [this] { StepFrame(); });
    EXPECT_EQ(worker.calls, std::vector<std::string>{"dropped"});
    EXPECT_FALSE(player->workerCollector->CollectedWorker);

    player->Collect(&worker);
    // Leaving the zone completes the theft through StealSuccess, which sets the fake's flag. The
    // same key that dropped the worker before must now leave it in place.
    player->ExitStealZone();
    PressFor(engine::KeyCode::G, [this] { StepFrame(); });
    EXPECT_EQ(player->workerCollector->CollectedWorker.get(), &worker) << "a stolen worker stays carried";
}

// Something the player's action key can press, standing where he stands.
class PressPad : public engine::Component, public game::IClicktable {
public:
    void OnClickUIButton() override { ++presses; }
    bool Clictable() override { return true; }
    int presses = 0;
};

// The player's own keys need a keyboard and nothing else: the debug shortcuts are off here.
TEST_F(Player, TheCrouchAndWorldButtonKeysActWhereAKeyboardIsPresentWithoutDebugShortcuts) {
    auto& pad = engine::GameObject::Create("Pad").AddComponent<PressPad>();
    auto& volume = pad.gameObject().AddComponent<engine::BoxCollider>();
    // A trigger does not push the player out, so he can stand inside the volume. The 3 frames
    // below give the overlap time to be noticed before a key is pressed.
    volume.isTrigger = true;
    volume.SetSize({4.f, 4.f, 4.f});
    pad.transform().SetPosition(player->GetPosition());
    StepFrames(3);
    // The pass without a keyboard comes first and must change nothing. The press count is not
    // reset between passes, so a press getting through there would make the second pass read 2
    // instead of 1.
    for (const bool keyboard : {false, true}) {
        engine::Input::SetKeyboardPresent(keyboard);
        PressFor(engine::KeyCode::C, [this] { StepFrame(); });
        PressFor(engine::KeyCode::E, [this] { StepFrame(); });
        EXPECT_EQ(player->isCrouching, keyboard) << "keyboard " << keyboard;
        EXPECT_EQ(pad.presses, keyboard ? 1 : 0) << "keyboard " << keyboard;
    }
    EXPECT_FALSE(engine::Input::debugShortcuts());
}

TEST_F(Player, TheTeleportActionPaysWithARewardedVideoThenPutsThePlayerAtHome) {
    auto& ads = AddAdManager();
    auto& house = Add<game::WorkerHouseBrk_Qv>("House");
    auto& start = engine::GameObject::Create("StartPoint");
    start.transform().SetPosition({8.f, 0.f, -6.f});
    house.StartPoint = start.transform();
    Add<game::GameplayManagerBrk_Qv>("Gameplay").PlayerHouse = house;
    // The press must not come while a fullscreen ad is up, so the test first waits until the
    // opening ad has been called for and none is showing, then until a rewarded video is ready.
    // Each wait gives up after 30 seconds.
    ASSERT_TRUE(StepUntil(
        [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); }, 30.0));
    ASSERT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }, 30.0));
    auto atHome = [&] { return engine::Vector3::Distance(player->GetPosition(), {8.f, 0.f, -6.f}) < 0.1f; };
    ASSERT_FALSE(atHome());
    PressFor(engine::KeyCode::H, [this] { StepFrame(); });
    EXPECT_FALSE(atHome()) << "not before the video paid";
    EXPECT_TRUE(StepUntil(atHome, 30.0));
}

TEST_F(Player, AFallOutVolumeTouchedByAnyCharacterPutsThePlayerAtItsPointFacingItsWay) {
    auto& point = engine::GameObject::Create("TeleportPoint");
    point.transform().SetPosition({3.f, 0.f, -4.f});
    point.transform().SetEulerAngles({0.f, 90.f, 0.f});
    auto& zone = engine::GameObject::Create("FallZone").AddComponent<game::FallZOne>();
    zone.teleportPoint = point.transform();
    auto& other = engine::GameObject::Create("Bot").AddComponent<engine::CharacterController>();
    // The player does not touch the volume here: another character sets it off, and still the
    // player is the one moved.
    zone.OnCharacterEnter(other);
    EXPECT_LT(engine::Vector3::Distance(player->GetPosition(), {3.f, 0.f, -4.f}), 1e-3f);
    // The yaw of 90 is read from the rotator's transform and not the player's own, because the
    // rotator carries the facing.
    EXPECT_NEAR(player->rotator->transform().eulerAngles().y, 90.f, 1e-2f);
}

TEST(StealerExtension, NearestIsTheFirstOfEqualDistancesAndALoneStealerWhateverThePosition) {
    // A stealer reduced to its position. The other methods return fixed values, so distance is
    // what can decide between two of them.
    struct At : game::IStealer {
        engine::Vector3 at;
        explicit At(engine::Vector3 p) : at(p) {}
        int GetInstanceID() const override { return 0; }
        bool CanAttack() const override { return true; }
        bool IsStealing() const override { return false; }
        void KnockUp(engine::Vector3, float, float) override {}
        engine::Vector3 GetPosition() const override { return at; }
    };
    At a({2.f, 0.f, 0.f}), b({-2.f, 0.f, 0.f}), c({5.f, 0.f, 0.f});
    // An empty list gives null, which a caller has to expect. With a single entry the distance
    // does not matter: c is 105 away in the next check and is still chosen.
    EXPECT_EQ(game::StealerExtension::GetNearest({}, {}), nullptr);
    EXPECT_EQ(game::StealerExtension::GetNearest({&c}, {-100.f, 0.f, 0.f}), &c);
    // a and b are both 2 from the origin and c is 5. Swapping a and b in the list swaps the
    // result, so a later stealer has to be strictly nearer to replace the one already found.
    EXPECT_EQ(game::StealerExtension::GetNearest({&c, &a, &b}, {}), &a);
    EXPECT_EQ(game::StealerExtension::GetNearest({&c, &b, &a}, {}), &b);
}

}  // namespace
