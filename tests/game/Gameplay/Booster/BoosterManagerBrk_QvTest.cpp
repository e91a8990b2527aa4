#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/EngineTest.h"

namespace {
using game::BoosterManagerBrk_Qv;

class Boosters : public testsupport::EngineTest {
protected:
    Boosters() {
        shield = std::make_shared<game::ShieldBoosterBrk_Qv>();
        shield->ID = "shield";
        manager = &engine::GameObject::Create("Boosters").AddComponent<BoosterManagerBrk_Qv>();
        manager->shieldBooster = shield;
        manager->baseShieldDelay = 30.f;
        manager->increaseShieldDelay = 10.f;
        player = &engine::GameObject::Create("Player").AddComponent<game::PlayerBrk_Qv>();
        offers = BoosterManagerBrk_Qv::OnShowGetBooster.Subscribe(
            [this](game::BoosterBrk_Qv&, std::function<void()> accept) {
                pendingAccept = std::move(accept);
                ++offered;
            });
    }

    std::shared_ptr<game::ShieldBoosterBrk_Qv> shield;
    BoosterManagerBrk_Qv* manager = nullptr;
    game::PlayerBrk_Qv* player = nullptr;
    std::function<void()> pendingAccept;
    int offered = 0;
    engine::Subscription offers;
};

TEST_F(Boosters, TheStockIsSavedAndAnnouncedAndRemovingTheShieldLeavesIt) {
    std::vector<std::pair<std::string, int>> updates;
    auto sub = game::BoosterBrk_Qv::OnUpdateQuantity.Subscribe(
        [&](const std::string& id, int value) { updates.emplace_back(id, value); });
    EXPECT_EQ(shield->Quantity(), 0);
    EXPECT_FALSE(player->IsInvincible());
    shield->SetQuantity(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("booster_quantity_shield", 0), 2);
    EXPECT_EQ(updates, (std::vector<std::pair<std::string, int>>{{"shield", 2}}));
    EXPECT_TRUE(player->IsInvincible());

    shield->Boost(*player);
    manager->usingBooster[shield->ID] = shield;
    EXPECT_TRUE(player->IsUsingShield);
    int removed = 0;
    auto removal =
        BoosterManagerBrk_Qv::OnUpdateBoosterStateWq.Subscribe([&](game::BoosterBrk_Qv&) { ++removed; });
    for (int hit = 0; hit < 3; ++hit) manager->RemoveShield();
    EXPECT_FALSE(player->IsUsingShield);
    EXPECT_FALSE(manager->IsBoosting(*shield));
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(shield->Quantity(), 2);
    EXPECT_TRUE(player->IsInvincible()) << "the stock, not the running shield, makes the player invincible";
}

TEST_F(Boosters, EachShieldOfferNotTakenLengthensTheWaitAndTakingOneResetsIt) {
    StepFrame();
    manager->ShowShield();
    EXPECT_EQ(offered, 1) << "a fresh timer is due on the first frame";
    EXPECT_FLOAT_EQ(manager->showShieldTimer.timeDelay, 40.f);
    manager->ShowShield();
    EXPECT_EQ(offered, 1) << "not before the wait";
    StepSeconds(40.5);
    manager->ShowShield();
    EXPECT_EQ(offered, 2);
    EXPECT_FLOAT_EQ(manager->showShieldTimer.timeDelay, 50.f);
    pendingAccept();
    EXPECT_EQ(manager->rejectShieldCount, 0);
    EXPECT_FLOAT_EQ(manager->showShieldTimer.timeDelay, 30.f);

    StepSeconds(31.0);
    manager->usingBooster[shield->ID] = shield;
    manager->ShowShield();
    EXPECT_EQ(offered, 2) << "no offer while the shield runs";
}

}  // namespace
