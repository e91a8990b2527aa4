/*
 * Checks the level prices of the play screens and what depends on them: the money a guide grants
 * and the notice that a level is affordable. The price functions are static and tested without a
 * scene. The other tests add a screen to a world with a loader, set its money or earnings, step a
 * frame and then read the balance or the notice.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/GUI/PlayGUI_Jv.h"
#include "game/GUI/PlayGUI_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;

struct LadderCase {
    const char* ladder;
    std::function<BigNumber(int, int)> cost;
    int from;
    int to;
    double price;
};

TEST(PlayGUILadders, PriceTheLavaSpeedAndTheJumpLevelsOnTheirOwnLadders) {
    const auto lava = [](int a, int b) { return game::PlayGUIBrk_Qv::GetTotalCost(a, b); };
    const auto jump = [](int a, int b) { return game::PlayGUI_Qv::GetTotalCost(a, b); };
    // A jump level costs 1.3 times the one before: 233 * 1.3 = 302.9, and six levels up 1124.65.
    // The lava factor is about 1.1619, so 10 to 11 costs 233 * 1.1619^3 = 365.48. It also holds
    // below the base, where 5 to 6 is 233 / 1.1619^2 = 172.59. Several steps are summed, and a
    // climb of zero or fewer levels is free.
    const LadderCase cases[] = {
        {"lava at its base", lava, 7, 8, 233.0},
        {"lava", lava, 10, 11, 365.48},
        {"lava ten steps", lava, 7, 17, 5014.36},
        {"lava top", lava, 44, 45, 60062.0},
        {"lava below base", lava, 5, 6, 172.59},
        {"jump at its base", jump, 14, 15, 233.0},
        {"jump", jump, 15, 16, 302.9},
        {"jump", jump, 20, 21, 1124.65},
        {"no climb", lava, 9, 9, 0.0},
        {"down", jump, 16, 15, 0.0},
    };
    for (const auto& c : cases) {
        const double price = c.cost(c.from, c.to).ToDouble();
        // The tolerance is relative, about 6 at the top lava price; the small constant keeps it
        // above zero for the free climbs.
        EXPECT_NEAR(price, c.price, c.price * 1e-4 + 1e-9) << c.ladder << " " << c.from << "->" << c.to;
    }
}

// The collect-money guide's reward on each mode's play screen, for a bare player (speed value 5, jump
// value 12) in a world that has earned `earned`.
struct GrantCase {
    const char* screen;
    double earned;
    double granted;
};

class PlayGUIGrant : public testsupport::GameDataTest, public testing::WithParamInterface<GrantCase> {
protected:
    void AddScreen(const std::string& name) {
        if (name == "lava") Add<game::PlayGUIBrk_Qv>("Screen");
        if (name == "jump") Add<game::PlayGUI_Qv>("Screen");
        if (name == "roller") Add<game::PlayGUI_Jv>("Screen");
    }
    std::shared_ptr<game::WorldDataBrk_Qv> world = MakeWorld("w");
    game::WorldLoaderBrk_Qv& loader = AddLoader(world);
    game::PlayerBrk_Qv& player = Add<game::PlayerBrk_Qv>("Player");
};

TEST_P(PlayGUIGrant, GivesTheNextLevelsPriceOnlyToAWorldThatHasEarnedLess) {
    const GrantCase& c = GetParam();
    world->SetTotalMoneyEarned(BigNumber(c.earned));
    AddScreen(c.screen);
    // Lets the added screen start before the event is raised.
    StepFrame();
    // The grant is measured as a difference, so the balance the world starts with does not matter.
    const double before = world->Money().ToDouble();
    game::GameplayManagerBrk_Qv::ClaimMoney.Invoke();
    EXPECT_NEAR(world->Money().ToDouble() - before, c.granted, 0.01);
}
// The grant is the price of the next level, 5 to 6 for lava and 12 to 13 for jump, and is paid
// only while the earnings are below it: 172 is under 172.59 and pays, 173 does not. Earnings equal
// to the price give nothing, as roller at 233 shows.
INSTANTIATE_TEST_SUITE_P(Screens, PlayGUIGrant,
                         testing::Values(GrantCase{"lava", 0.0, 172.59}, GrantCase{"lava", 172.0, 172.59},
                                         GrantCase{"lava", 173.0, 0.0}, GrantCase{"jump", 0.0, 137.87},
                                         GrantCase{"jump", 138.0, 0.0}, GrantCase{"roller", 100.0, 233.0},
                                         GrantCase{"roller", 232.0, 233.0}, GrantCase{"roller", 233.0, 0.0}),
                         [](const testing::TestParamInfo<GrantCase>& p) {
                             // Test names must be unique. The cast drops decimals, so two cases
                             // for one screen may not share the same whole number earned.
                             return std::string(p.param.screen) + "_earned_" +
                                    std::to_string(static_cast<int>(p.param.earned));
                         });

}  // namespace

namespace {

// Has no player, unlike the grant fixture, so the notice must work from the saved data alone.
class RollerSpeedNotice : public testsupport::GameDataTest {
protected:
    std::shared_ptr<game::WorldDataBrk_Qv> world = MakeWorld("roller");
    game::WorldLoaderBrk_Qv& loader = AddLoader(world);
    game::DataManagerBrk_Qv& data = Add<game::DataManagerBrk_Qv>("Data");
    game::PlayGUI_Jv& screen = Add<game::PlayGUI_Jv>("Screen");
};

TEST_F(RollerSpeedNotice, FollowsWhetherTheMoneyCoversTheNextRollerSpeedLevelEveryFrame) {
    engine::GameObject& noti = engine::GameObject::Create("SpeedNoti");
    screen.speedNoti = noti;
    world->SetMoney(BigNumber(232.0));
    StepFrame();
    EXPECT_FALSE(noti.activeSelf());
    world->SetMoney(BigNumber(233.0));
    StepFrame();
    EXPECT_TRUE(noti.activeSelf()) << "equal money covers it";
    // The money falls again to show that the notice is worked out anew and does not stay on once
    // lit.
    world->SetMoney(BigNumber(10.0));
    StepFrame();
    EXPECT_FALSE(noti.activeSelf());
}

}  // namespace
