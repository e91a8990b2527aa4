/*
 * Tests the upgrade row of the jump world and the notice on the play screen that tells the player
 * an upgrade is affordable. The fixture builds the world, its loader, the saved data and the
 * player; a test then sets the money, buys through the row and reads back the level, the money
 * left and the analytics events. The row and the notice each work out their own price, so the same
 * level can cost differently in the two.
 */
#include "game/Speed/JumpItem_Qv.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/Analytics.h"
#include "game/GUI/PlayGUI_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;

// The jump world with a bare player (jump force 12) whose saved jump level makes his jump value 14.
class JumpWorld : public testsupport::GameDataTest {
protected:
    JumpWorld() {
        world->IsLvMode = false;
        data.SetJumpWq(2);
    }
    std::shared_ptr<game::WorldDataBrk_Qv> world = MakeWorld("jump");
    game::WorldLoaderBrk_Qv& loader = AddLoader(world);
    game::DataManagerBrk_Qv& data = Add<game::DataManagerBrk_Qv>("Data");
    game::PlayerBrk_Qv& player = Add<game::PlayerBrk_Qv>("Player");
};

TEST_F(JumpWorld, NoticeShowsOnceTheMoneyReachesTheNextJumpLevelsSinglePrecisionPrice) {
    auto& screen = Add<game::PlayGUI_Qv>("Screen");
    engine::GameObject& noti = engine::GameObject::Create("SpeedNoti");
    screen.speedNoti = noti;
    // The cases below rest on this value: the next level is 14 to 15, priced at about 233.
    ASSERT_EQ(player.UpdateValueJumpWq(), 14);
    const struct {
        double money;
        // The steps around 233 pin the threshold, and the final zero checks that the notice is
        // hidden again once the money is gone.
        bool shown;
    } cases[] = {{232.9, false}, {232.99, false}, {233.0, true}, {234.0, true}, {0.0, false}};
    for (const auto& c : cases) {
        world->SetMoney(BigNumber(c.money));
        StepFrame();
        EXPECT_EQ(noti.activeSelf(), c.shown) << c.money;
    }
}

class JumpRow : public JumpWorld {
protected:
    game::JumpItem_Qv& Row(int jumpValue) {
        auto& row = Add<game::JumpItem_Qv>("Row");
        row.JumpValue = jumpValue;
        // One video pays for a row.
        row.adsPrice = 1;
        return row;
    }
    // The "jump_" parameter of each "upgrade_jump" event sent: an integer or a text.
    std::vector<std::variant<std::string, int64_t, double>> JumpParameters() {
        SentEvents("upgrade_jump");
        std::vector<std::variant<std::string, int64_t, double>> out;
        for (const auto& event : engine::Analytics::Get().SentEvents()) {
            if (event.name != "upgrade_jump") continue;
            for (const auto& p : event.parameters) {
                if (p.name == "jump_") {
                    out.push_back(p.value);
                } else if (p.name == "mode") {
                    // Runs for each event read, so a test that calls this helper checks the mode
                    // as well.
                    EXPECT_EQ(std::get<std::string>(p.value), "WqMode");
                }
            }
        }
        return out;
    }
};

TEST_F(JumpRow, PricesOnItsOwnLadderApartFromTheNotice) {
    auto& row = Row(1);
    // The exponent is the distance from the row's base level, which is 7 unless changed: 14 - 7 =
    // 7 steps of 1.3. With the base level at 14 the exponent is 0 and the bare 233 remains.
    EXPECT_NEAR(row.GetTotalCost(14, 15).ToDouble(), 233.0 * std::pow(1.3, 7), 0.01) << "about 1462.0";
    EXPECT_NEAR(game::PlayGUI_Qv::GetTotalCost(14, 15).ToDouble(), 233.0, 0.001);
    row.baseLevel = 14;
    EXPECT_NEAR(row.GetTotalCost(14, 15).ToDouble(), 233.0, 0.001) << "a template may align them";
    // The closed formula for a geometric sum divides by rate - 1, so a rate of 1 needs separate
    // handling. Here three levels cost 3 × 233 = 699.
    row.rate = 1.0;
    EXPECT_NEAR(row.GetTotalCost(14, 17).ToDouble(), 699.0, 0.001) << "a flat ladder: the base per level";
}

TEST_F(JumpRow, BoughtWithMoneyItRaisesTheJumpLevelDoubledByTheBoostAndLogsAnIntegerLevel) {
    auto& row = Row(5);
    data.SetHaveJumpBoost(true);
    AddAnalytics();
    StepFrame();
    // Priced for the row's five levels, 14 to 19, although the boost will add ten: 2 + 2 × 5 = 12.
    const BigNumber price = row.GetTotalCost(14, 19);
    world->SetMoney(price - BigNumber(0.5));
    row.ClaimButton();
    EXPECT_EQ(data.JumpWq(), 2) << "short of money";
    world->SetMoney(price);
    row.ClaimButton();
    EXPECT_EQ(data.JumpWq(), 12) << "the boost doubles the levels, not the price";
    EXPECT_NEAR(world->Money().ToDouble(), 0.0, 1e-6);
    const auto params = JumpParameters();
    // The refused purchase sent no event. The one that went through carries 14, the jump value
    // before the purchase.
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(std::get<int64_t>(params[0]), 14);
}

TEST_F(JumpRow, BoughtWithAVideoItLogsTheLevelAsText) {
    auto& row = Row(1);
    // One banked video already meets the row's price of one, so the claim goes through without
    // showing an ad.
    data.SetWatchCount(1);
    AddAnalytics();
    StepFrame();
    EXPECT_EQ(row.AdsPlacement(), "jump_reward_1");
    row.ClaimRWButton();
    EXPECT_EQ(data.JumpWq(), 3);
    const auto params = JumpParameters();
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(std::get<std::string>(params[0]), "14");
}

// Opened where the live game's player, data and world are missing, the screen and its rows stay as
// the template drew them.
class NoLiveGame : public testsupport::GameDataTest {};

TEST_F(NoLiveGame, JumpScreenAndRowsStayInert) {
    auto& screen = Add<game::PlayGUI_Qv>("Screen");
    engine::GameObject& noti = engine::GameObject::Create("SpeedNoti");
    engine::GameObject& drop = engine::GameObject::Create("Drop");
    screen.speedNoti = noti;
    screen.dropButton = drop;
    auto& row = Add<game::JumpItem_Qv>("Row");
    StepFrames(3);
    row.SetData();
    row.ClaimButton();
    row.ClaimRWButton();
    screen.TutorialClickSpeedUp();
    // Where a live game is present, too little money hides the notice, so its staying active shows
    // that the screen left it alone.
    EXPECT_TRUE(noti.activeSelf());
    EXPECT_TRUE(drop.activeSelf());
}

}  // namespace
