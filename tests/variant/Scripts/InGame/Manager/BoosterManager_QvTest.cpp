/*
 * Uses boosters on the shipped player and checks what they do to him and in which order they
 * announce it. UseBooster applies the effect and reports the start at once; stepped time then
 * brings the end and the finish. The fixture's callbacks write all of these into one log, so a
 * single comparison covers both the order and the number of announcements. The last test leaves
 * the manager aside and works on a booster's saved stock.
 */
#include "variant/Scripts/InGame/Manager/BoosterManager_Qv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Builders/VariantBoosters.h"
#include "content/Content.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "support/VariantTest.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/VariantCharacterSupport.h"

namespace {
using variant::Booster_Qv;
using variant::BoosterManager_Qv;

// The variant's player on a floor, the gameplay manager that names him and the booster manager, with
// the shipped booster assets.
class BoosterManager : public testsupport::VariantTest {
protected:
    BoosterManager() {
        content::RegisterAll();
        AddAnalytics();
        // The floor comes before the player, so he has ground under him from his first frame.
        varianttest::MakeFloor();
        player = engine::Instantiate(engine::Prefab::Find(content::kVariantPlayerPrefab))
                     ->GetComponent<variant::Player_Qv>();
        player->IsActivated = true;
        auto& managers = engine::GameObject::Create("GameplayManager");
        // The player is named here before the booster manager joins the same object and any frame
        // runs, so it can find him from the start.
        managers.AddComponent<variant::GameplayManager_Qv>().player = player;
        boosters = &managers.AddComponent<BoosterManager_Qv>();
        states = BoosterManager_Qv::OnUpdateBoosterState.Subscribe([this](Booster_Qv& booster, bool running) {
            log.push_back(booster.ID + (running ? " on" : " off"));
        });
        StepFrames(5);
    }
    // Notes whether the shield is still on at the moment of the finish: a plain "finished" in the
    // log means it was already off. The ID is copied into the callback, and the caller keeps the
    // returned subscription for as long as it wants to listen.
    engine::Subscription Watch(Booster_Qv& booster) {
        return booster.FinishBooster.Subscribe([this, id = booster.ID] {
            log.push_back(id + " finished" + (player->IsUsingShield ? " shielded" : ""));
        });
    }
    engine::GameObject& Attacker() {
        // Each call makes a new bot two units from the player along negative x, whose transform
        // KnockOut receives.
        auto& bot = engine::GameObject::Create("Bot");
        bot.transform().SetPosition(player->transform().position() + engine::Vector3(-2.f, 0.f, 0.f));
        return bot;
    }
    // A plain pointer to compare with a booster's Vehicle; null when he rides nothing.
    const variant::VehicleData_Qv* Mounted() const { return player->Graphic()->CurrentVehicle.get(); }

    variant::Player_Qv* player = nullptr;
    BoosterManager_Qv* boosters = nullptr;
    std::vector<std::string> log;
    // Declared after log, so it is destroyed first and its callback cannot write to a vector that
    // is gone.
    engine::Subscription states;
};

TEST_F(BoosterManager, AThirtySecondShieldStartsAndEndsInOrderAndBlocksAKnockOutOnlyWhileItRuns) {
    auto shield = content::VariantShieldBooster();
    // The steps below are timed for 30 s, so a changed asset stops the test here instead of
    // failing further on.
    ASSERT_EQ(shield->TimeUse, 30);
    auto finished = Watch(*shield);
    boosters->UseBooster(shield, "map");
    EXPECT_TRUE(player->IsUsingShield);
    EXPECT_TRUE(boosters->IsBoosting(*shield));
    EXPECT_EQ(log, std::vector<std::string>{"vb_shield on"});
    player->KnockOut(Attacker().transform());
    EXPECT_FALSE(player->IsKnockedOut) << "shielded";
    StepSeconds(29.5);
    EXPECT_TRUE(player->IsUsingShield);
    // 29.5 and 1 make 30.5 s, just past the end.
    StepSeconds(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"vb_shield on", "vb_shield off", "vb_shield finished"}))
        << "the end is announced before the shield comes off, the finish after";
    EXPECT_FALSE(player->IsUsingShield);
    EXPECT_FALSE(boosters->IsBoosting(*shield));
    player->KnockOut(Attacker().transform());
    EXPECT_TRUE(player->IsKnockedOut) << "unshielded again";
    EXPECT_EQ(SentEvents("use_booster").size(), 1u);
}

TEST_F(BoosterManager, TheSameBoosterTwiceRunsOnceOnItsFirstScheduleAndIsLoggedTwice) {
    auto speed = content::VariantSpeedBooster();
    auto finished = Watch(*speed);
    boosters->UseBooster(speed, "map");
    StepSeconds(10.0);
    boosters->UseBooster(speed, "popup");
    EXPECT_TRUE(player->IsSpeedUp);
    // Now at 30.5 s. A second use that restarted the time would have kept the speed until 40 s.
    StepSeconds(20.5);
    EXPECT_FALSE(player->IsSpeedUp) << "ends 30 s after the first use";
    EXPECT_EQ(log, (std::vector<std::string>{"vb_speed on", "vb_speed off", "vb_speed finished"}));
    // Both uses are sent with their own placement, though the second changed nothing on the
    // player.
    const auto sent = SentEvents("use_booster");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find("placement=map"), std::string::npos);
    EXPECT_NE(sent[1].find("placement=popup"), std::string::npos);
    EXPECT_NE(sent[0].find("id=vb_speed"), std::string::npos);
}

TEST_F(BoosterManager, AVehicleBoosterEndingLeavesAVehicleAnotherBoosterMountedSince) {
    auto jetpack = content::VariantJetpackBooster();
    auto bike = content::VariantHoverBikeBooster();
    auto speed = content::VariantSpeedBooster();
    boosters->UseBooster(jetpack, "popup");  // 30 s
    boosters->UseBooster(speed, "map");      // 30 s, beside it
    StepSeconds(5.0);
    EXPECT_EQ(Mounted(), jetpack->Vehicle.get());
    boosters->UseBooster(bike, "map");  // 45 s, from 5 s: replaces the jetpack on the body
    EXPECT_EQ(Mounted(), bike->Vehicle.get());
    // Now at 31 s: the jetpack and the speed ended at 30, while the bike, begun at 5, runs to 50.
    // An ending booster must take off only its own vehicle, or the player would lose the bike
    // here.
    StepSeconds(26.0);
    EXPECT_FALSE(boosters->IsBoosting(*jetpack));
    EXPECT_FALSE(player->IsSpeedUp);
    EXPECT_EQ(Mounted(), bike->Vehicle.get()) << "the jetpack's end leaves the bike mounted";
    // Now at 51 s, one second past the bike's end.
    StepSeconds(20.0);
    EXPECT_EQ(Mounted(), nullptr) << "the bike's own end takes it off";
}

TEST_F(BoosterManager, ClearingTakesEveryBoosterOffWithoutAnnouncingTheirEnds) {
    auto shield = content::VariantShieldBooster();
    auto jetpack = content::VariantJetpackBooster();
    auto finished = Watch(*shield);
    boosters->UseBooster(shield, "map");
    boosters->UseBooster(jetpack, "map");
    StepSeconds(1.0);
    boosters->ClearBooster();
    EXPECT_FALSE(player->IsUsingShield);
    EXPECT_EQ(Mounted(), nullptr);
    EXPECT_TRUE(boosters->usingBooster.empty());
    // 40 s outlasts both 30 s boosters, so an end still scheduled after the clearing would have
    // reached the log.
    StepSeconds(40.0);
    EXPECT_EQ(log, (std::vector<std::string>{"vb_shield on", "vb_jetpack on"})) << "no end, no finish";
    boosters->UseBooster(shield, "map");
    EXPECT_TRUE(player->IsUsingShield) << "a cleared booster can be used again";
}

TEST_F(BoosterManager, TheSavedStockAddsAndAnnouncesTheNewTotalThenTheAmount) {
    auto shield = content::VariantShieldBooster();
    // Stocked before anyone listens, so heard holds only what Get announces.
    shield->SetQuantity(2);
    std::vector<std::string> heard;
    auto updated = Booster_Qv::OnUpdateQuantity.Subscribe(
        [&](const std::string& id, int total) { heard.push_back(id + " total " + std::to_string(total)); });
    auto collected = Booster_Qv::OnCollect.Subscribe(
        [&](const std::string& id, int amount) { heard.push_back(id + " got " + std::to_string(amount)); });
    // 2 in stock and 3 more make the total of 5, which is also what the preferences hold under the
    // booster's own key.
    shield->Get(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"vb_shield total 5", "vb_shield got 3"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("booster_quantity_vb_shield", 0), 5);
    shield->SetQuantity(0);
    // Emptied after the stock is set to 0, so whatever it holds later could come only from
    // Consume.
    heard.clear();
    EXPECT_FALSE(shield->Consume());
    EXPECT_TRUE(heard.empty()) << "an empty stock writes nothing";
}

}  // namespace
