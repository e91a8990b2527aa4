#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Scripts/Common/StateMachine.h"

using foundation::BaseState;
using foundation::StateMachine;

namespace {

struct Bot {
    std::vector<std::string> log;
    bool switchOnFrame = false;
};

// Logs each hook as "<name>.<hook>" into the owner's log.
template <const char* Name>
class Logged : public BaseState<Bot> {
public:
    int visits = 0;
    void OnCreated() override { Write("created"); }
    void Enter() override {
        ++visits;
        Write("enter");
    }
    void HandleLogic() override { Write("logic"); }
    void FrameUpdate() override { Write("frame"); }
    void Exit() override { Write("exit"); }

protected:
    void Write(const char* hook) { Owner()->log.push_back(std::string(Name) + "." + hook); }
};

constexpr char kA[] = "A";
constexpr char kB[] = "B";
class StateA : public Logged<kA> {};
class StateB : public Logged<kB> {
public:
    void FrameUpdate() override {
        Logged<kB>::FrameUpdate();
        if (Owner()->switchOnFrame) {
            Owner()->switchOnFrame = false;
            stateMachine->ChangeState<StateA>();
        }
    }
};

class StateMachineTest : public testing::Test {
protected:
    Bot bot;
    StateMachine<Bot> machine{&bot, 10};
};

TEST_F(StateMachineTest, FirstChangeLeavesThePlainStateThenCreatesAndEnters) {
    BaseState<Bot>* plain = machine.CurrentState;
    machine.ChangeState<StateA>();
    EXPECT_EQ(bot.log, (std::vector<std::string>{"A.created", "A.enter"}));
    EXPECT_EQ(machine.PrevState, plain);
    EXPECT_EQ(machine.CurrentState, &machine.GetState<StateA>());
    EXPECT_EQ(machine.CurrentStateName, engine::QualifiedTypeName<StateA>());
}

TEST_F(StateMachineTest, StatesAreKeptBetweenVisits) {
    machine.ChangeState<StateA>();
    machine.ChangeState<StateB>();
    machine.ChangeState<StateA>();
    EXPECT_EQ(bot.log, (std::vector<std::string>{"A.created", "A.enter", "A.exit", "B.created", "B.enter",
                                                 "B.exit", "A.enter"}));
    EXPECT_EQ(machine.GetState<StateA>().visits, 2);
    EXPECT_EQ(machine.StateCount(), 2u);
    EXPECT_EQ(machine.PrevState, &machine.GetState<StateB>());
}

TEST_F(StateMachineTest, ChangingToTheCurrentStateReentersTheSameInstance) {
    machine.ChangeState<StateA>();
    bot.log.clear();
    machine.ChangeState<StateA>();
    EXPECT_EQ(bot.log, (std::vector<std::string>{"A.exit", "A.enter"}));
    EXPECT_EQ(machine.PrevState, machine.CurrentState);
}

TEST_F(StateMachineTest, BackToPrevStateAfterTheFirstChangeReturnsToThePlainState) {
    BaseState<Bot>* plain = machine.CurrentState;
    machine.ChangeState<StateA>();
    machine.BackToPrevState();
    EXPECT_EQ(machine.CurrentState, plain);
    EXPECT_EQ(machine.PrevState, plain);
    EXPECT_EQ(machine.CurrentStateName, engine::QualifiedTypeName<StateA>());
    machine.FrameUpdate();  // the plain state does nothing
    EXPECT_EQ(bot.log.back(), "A.exit");
}

TEST_F(StateMachineTest, ThrottledStepDecidesEveryIntervalPlusOneCalls) {
    machine.ChangeState<StateA>();
    std::vector<int> logicCalls;
    for (int call = 1; call <= 33; ++call) {
        bot.log.clear();
        machine.FrameUpdate();
        ASSERT_EQ(bot.log.front(), "A.frame");
        if (bot.log.size() == 2) logicCalls.push_back(call);
    }
    EXPECT_EQ(logicCalls, (std::vector<int>{11, 22, 33}));
}

TEST_F(StateMachineTest, ChangeInTheFrameStepLetsTheNewStateDecideInTheSameCall) {
    StateMachine<Bot> everyFrame(&bot, 0);
    everyFrame.ChangeState<StateB>();
    bot.switchOnFrame = true;
    bot.log.clear();
    everyFrame.FrameUpdate();
    EXPECT_EQ(bot.log, (std::vector<std::string>{"B.frame", "B.exit", "A.created", "A.enter", "A.logic"}));
}

namespace one {
class Patrol : public BaseState<Bot> {};
}  // namespace one
namespace two {
class Patrol : public BaseState<Bot> {};
}  // namespace two

TEST_F(StateMachineTest, SameSimpleNameInTwoNamespacesAreTwoStates) {
    machine.ChangeState<one::Patrol>();
    machine.ChangeState<two::Patrol>();
    EXPECT_NE(static_cast<BaseState<Bot>*>(&machine.GetState<one::Patrol>()),
              static_cast<BaseState<Bot>*>(&machine.GetState<two::Patrol>()));
    EXPECT_EQ(machine.CurrentStateName, engine::QualifiedTypeName<two::Patrol>());
    EXPECT_NE(engine::QualifiedTypeName<one::Patrol>(), engine::QualifiedTypeName<two::Patrol>());
}

}  // namespace
