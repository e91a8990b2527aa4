/*
 * Drives the shared bot base through a minimal subclass whose state and overrides write each call
 * into a diary. The fixture assembles a bot with agent, model, animator and sounds, plus a notice
 * area and a player. The tests step frames or call the area and the bot directly, then check the
 * order of calls, the chase and its voice, the attack range, the push on death and the turning.
 */
#include "variant/Scripts/InGame/Characters/Bot_Qv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/Scripts/Common/BaseState.h"
#include "tests/variant/VariantCharacterSupport.h"

using namespace engine;
using namespace variant;

namespace {

// Declared ahead because the state names the bot as its owner type, while the bot's Init needs the
// state's full class.
class Chaser;

// Logs each of its steps into the bot's diary.
class WatchState : public foundation::BaseState<Chaser> {
public:
    void HandleLogic() override;
    void FrameUpdate() override;
    void PhysicsUpdate() override;
};

class Chaser : public Bot_Qv<Chaser> {
public:
    std::vector<std::string> diary;
    // The state machine needs its owner and the update interval before it can enter a state. The
    // entry goes into the diary first, so a step logged earlier would show that the bot ran before
    // it was set up.
    void Init() override {
        diary.push_back("init");
        stateMachine = std::make_unique<foundation::StateMachine<Chaser>>(this, updateInterval);
        stateMachine->ChangeState<WatchState>();
    }
    void Calculating() override { diary.push_back("calculate"); }
};

// These bodies stand after the bot because they reach into its diary and so need the complete
// class.
void WatchState::HandleLogic() { Owner()->diary.push_back("logic"); }
void WatchState::FrameUpdate() { Owner()->diary.push_back("frame"); }
void WatchState::PhysicsUpdate() { Owner()->diary.push_back("physics"); }

// A bot standing at the origin with its notice area around it, its body a model with an animator driver.
class Bot_QvTest : public varianttest::AudioTest {
protected:
    Bot_QvTest() {
        auto& zone = varianttest::MakeBox("Notice", {0.f, 1.f, 0.f}, {6.f, 2.f, 6.f}, true);
        area = &zone.AddComponent<PlayerTriggerArea_Qv>();
        auto& go = GameObject::Create("Bot");
        // The bot stays inactive while it is put together, so its area, sounds and range are in
        // place by the time it is switched on below.
        go.SetActive(false);
        go.AddComponent<NavMeshAgent>();
        go.AddComponent<NavmeshAgentController_Qv>();
        auto& body = GameObject::Create("Body");
        body.transform().SetParent(go.transform(), false);
        auto& model = body.AddComponent<CharacterModel_Qv>();
        auto& animator = body.AddComponent<Animator>();
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("State", AnimatorControllerParameterType::Int);
        controller->AddParameter("MoveSpeed", AnimatorControllerParameterType::Float);
        controller->AddParameter("ChangeState", AnimatorControllerParameterType::Trigger);
        controller->AddState("Idle", 1.f, true);
        // Checked once all parameters and the state have been added, and before the animator takes
        // the controller.
        controller->Validate();
        animator.SetRuntimeAnimatorController(controller);
        model.animator = body.AddComponent<CharacterAnimator_Qv>();
        bot = &go.AddComponent<Chaser>();
        bot->playerTriggerArea = area;
        bot->voiceSound = Clip("voice");
        bot->dieSound = Clip("die");
        bot->AttackRange = 2.f;
        go.SetActive(true);
        player = &GameObject::Create("Player").AddComponent<Player_Qv>();
    }

    PlayerTriggerArea_Qv* area = nullptr;
    Chaser* bot = nullptr;
    Player_Qv* player = nullptr;
};

TEST_F(Bot_QvTest, StartsItselfThenStepsItsStateAndItsReasoningEveryFrame) {
    // The fixture never assigns these two; the bot has found its own components by the time it is
    // switched on.
    EXPECT_TRUE(bot->AgentController);
    EXPECT_TRUE(bot->Model);
    StepFrame();
    ASSERT_FALSE(bot->diary.empty());
    EXPECT_EQ(bot->diary.front(), "init");
    // Drops the start-up entries so that only the steps of the next tenth of a second are counted.
    bot->diary.clear();
    StepSeconds(0.1);  // 6 frames, 5 physics steps
    int logic = 0;
    int physics = 0;
    for (size_t i = 0; i < bot->diary.size(); ++i) {
        if (bot->diary[i] == "logic") {
            ++logic;
            // Guards the two reads that follow. Each logic entry must be followed directly by its
            // frame and calculate entries, with no physics step in between.
            ASSERT_LT(i + 2, bot->diary.size());
            EXPECT_EQ(bot->diary[i + 1], "frame");
            EXPECT_EQ(bot->diary[i + 2], "calculate");
        }
        physics += bot->diary[i] == "physics" ? 1 : 0;
    }
    EXPECT_EQ(logic, 6);
    EXPECT_EQ(physics, 5);
    // The base shows the body dead whenever no action plays.
    EXPECT_EQ(bot->Model->animator->CurrentState, AnimationState::Dead);
}

TEST_F(Bot_QvTest, ThePlayerInTheAreaIsChasedWithAVoiceThatRepeats) {
    StepFrame();
    area->OnPlayerEnter(*player);  // not active yet: noticed, silent
    EXPECT_EQ(bot->ChasePlayer.get(), player);
    EXPECT_EQ(Playing(bot->voiceSound), 0);
    // The player is already noticed, so becoming active is enough to start the voice, and the time
    // kept for the repeat is set at that moment.
    bot->Active();
    EXPECT_EQ(Playing(bot->voiceSound), 1);
    EXPECT_FLOAT_EQ(bot->lastTimePlayerEnter, Time::time());
    StepSeconds(2.0);
    EXPECT_EQ(Playing(bot->voiceSound), 0);  // a one-second clip
    ASSERT_TRUE(StepUntil([&] { return Playing(bot->voiceSound) > 0; }, 16.0));
    // The voice repeats no sooner than ten seconds after the last time; the 0.05 leaves room for
    // the length of a frame.
    EXPECT_GE(Time::time() - bot->lastTimePlayerEnter, 10.f - 0.05f);
    area->OnPlayerExit(*player);
    EXPECT_FALSE(bot->ChasePlayer);
}

TEST_F(Bot_QvTest, AMuteBotChasesSilently) {
    bot->mute = true;
    bot->Active();
    // Here the bot is active before the player enters, so only the mute flag keeps it silent; the
    // chase itself still begins.
    area->OnPlayerEnter(*player);
    EXPECT_EQ(bot->ChasePlayer.get(), player);
    EXPECT_EQ(Playing(bot->voiceSound), 0);
}

TEST_F(Bot_QvTest, TheAttackRangeIsStrict) {
    // The range is 2 and the bot stands at the origin, so 1.99 is within reach and exactly 2 is
    // not. With no player to chase, the second question answers no instead of failing.
    EXPECT_TRUE(bot->IsInAttackRange({1.99f, 0.f, 0.f}));
    EXPECT_FALSE(bot->IsInAttackRange({2.f, 0.f, 0.f}));
    EXPECT_FALSE(bot->IsPlayerInAttackRange());  // nobody to reach
    bot->ChasePlayer = player;
    player->transform().SetPosition({0.f, 0.f, 1.5f});
    EXPECT_TRUE(bot->IsPlayerInAttackRange());
}

TEST_F(Bot_QvTest, DyingPushesItAwayFromTheBlowShortOfAWallWithTheAgentOff) {
    auto& wall = varianttest::MakeBox("Wall", {5.f, 1.f, 0.f}, {1.f, 4.f, 4.f});
    wall.SetLayer(3);
    // The ground layer is a bit mask, so layer 3 is written as 1 << 3.
    bot->groundLayer = 1 << 3;
    auto& attacker = GameObject::Create("Attacker");
    attacker.transform().SetPosition({-3.f, 0.f, 0.f});
    // Switched on first, so that finding it off after the death is a real change.
    bot->AgentController->Active(true);
    StepFrame();
    // The attacker stands at x = -3, so the push goes along +x towards the wall, whose near face
    // is at 5 - 0.5 = 4.5. The agent is marked inactive and the sound plays at once; the move
    // itself takes the time stepped below and ends just short of contact.
    bot->Die(attacker.transform());
    EXPECT_FALSE(bot->AgentController->isActivated);
    EXPECT_EQ(Playing(bot->dieSound), 1);
    StepSeconds(0.5);
    // The agent's capsule (radius 0.5) meets the wall's face at x = 4.5 after 4 along the push.
    EXPECT_NEAR(bot->transform().position().x, 3.99f, 0.01f);
    EXPECT_FALSE(bot->AgentController->Agent()->enabled());
}

TEST_F(Bot_QvTest, TurningBlendsFiveTimesTheFrameTowardsTheTarget) {
    // Gives the clock a frame length, on which the size of the turn depends.
    StepFrame();
    const Quaternion back = Quaternion::Euler(0.f, 180.f, 0.f);
    bot->Rotate(back);
    const float turned = Quaternion::Angle(Quaternion::identity, bot->transform().rotation());
    // At 60 frames a second one call covers 5/60 of the way, about 15 of the 180 degrees. The wide
    // bounds only rule out no turn at all and a jump straight to the target.
    EXPECT_GT(turned, 1.f);
    EXPECT_LT(turned, 30.f);
}

}  // namespace
