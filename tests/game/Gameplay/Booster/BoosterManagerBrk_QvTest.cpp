/*
 * Covers a world's boosters from three sides: the saved stock, the timed effects on the player,
 * and the gift popup that offers a booster for a video. A use is announced first and then switches
 * the effect on; the end of its time switches it off, and one shared log keeps the order. Each
 * untaken offer makes the wait for the next one longer, and taking one sets it back. Stock and
 * running effect are separate, so a test can hold one without the other.
 */
#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AdMediation.h"
#include "engine/services/ServiceSettings.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/GiftGUIYrm_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using game::BoosterBrk_Qv;
using game::BoosterManagerBrk_Qv;

// The id serves as the name too. The time of use is in seconds, so the shield made with 10 runs
// for about 10 s.
template <typename T>
std::shared_ptr<T> MakeBooster(const std::string& id, int timeUse) {
    auto booster = std::make_shared<T>();
    booster->ID = id;
    booster->Name = id;
    booster->TimeUse = timeUse;
    return booster;
}

// A world's booster manager with a shield and a lava freeze, the gameplay manager's player, the real
// gift popup and a ready ad service.
class Boosters : public testsupport::GameDataTest {
protected:
    Boosters() {
        content::RegisterAll();
        AddAnalytics();
        AddLoader(MakeWorld("lava"));
        // The booster manager is handed no player below; the gameplay manager's reference is the
        // one link to the player set here.
        gameplay.player = &player;
        manager = &Add<BoosterManagerBrk_Qv>("Boosters");
        manager->shieldBooster = shield;
        manager->stopLavaBooster = freeze;
        // After n untaken offers the wait is 30 + 10n seconds for the shield and 20 + 5n for the
        // lava freeze, so one untaken offer gives 40 s and 25 s.
        manager->baseShieldDelay = 30.f;
        manager->increaseShieldDelay = 10.f;
        manager->baseStopLavaDelay = 20.f;
        manager->increaseStopLavaDelay = 5.f;
        states = BoosterManagerBrk_Qv::OnUpdateBoosterState.Subscribe(
            [this](BoosterBrk_Qv& b, bool running) { log.push_back(b.ID + (running ? " on" : " off")); });
        // The cast drops the fraction of the seconds, so a use of 10 s is logged as "shield use
        // 10".
        uses = BoosterManagerBrk_Qv::OnUseBooster.Subscribe(
            [this](BoosterBrk_Qv& b, float d) { log.push_back(b.ID + " use " + std::to_string(int(d))); });
        EXPECT_TRUE(StepUntil(
            [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); },
            20.0));
        EXPECT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
    }
    // Passing true includes inactive objects, so a popup that is closed but still in the scene is
    // found as well. That is why GiftShowing also asks whether it is active.
    static game::GiftGUIYrm_Qv* Gift() { return engine::FindObjectOfType<game::GiftGUIYrm_Qv>(true); }
    bool GiftShowing() {
        auto* gift = Gift();
        return gift && gift->gameObject().activeInHierarchy();
    }
    // Refuses the open offer and lets the popup close.
    void Refuse() {
        // Needs a popup in the scene, as Gift is not checked for null here; call it while an offer
        // is showing.
        Gift()->noThanksButton->Press();
        StepSeconds(1.0);
    }

    // These members are initialised in this order before the constructor body, so the ads, the
    // gameplay manager and the player exist when the body adds the booster manager.
    publisher::AdManager& ads = AddAdManager();
    game::GameplayManagerBrk_Qv& gameplay = Add<game::GameplayManagerBrk_Qv>("Gameplay");
    game::PlayerBrk_Qv& player = Add<game::PlayerBrk_Qv>("Player");
    std::shared_ptr<game::ShieldBoosterBrk_Qv> shield = MakeBooster<game::ShieldBoosterBrk_Qv>("shield", 10);
    // Its own 3 s differ from the 7 s that a later test sets remotely, so the test can tell which
    // of the two counts.
    std::shared_ptr<game::StopLavaBoosterBrk_Qv> freeze =
        MakeBooster<game::StopLavaBoosterBrk_Qv>("freeze", 3);
    BoosterManagerBrk_Qv* manager = nullptr;
    std::vector<std::string> log;
    // Members are destroyed in reverse order, so both subscriptions go before the log that their
    // callbacks write to.
    engine::Subscription states;
    engine::Subscription uses;
};

TEST_F(Boosters, TheStockIsSavedAndAnnouncedAndOnlyTakenWhileThereIsSome) {
    std::vector<std::string> events;
    auto updated = BoosterBrk_Qv::OnUpdateQuantity.Subscribe(
        [&](const std::string& id, int value) { events.push_back(id + "=" + std::to_string(value)); });
    auto collected = BoosterBrk_Qv::OnCollect.Subscribe(
        [&](const std::string& id, int value) { events.push_back(id + "+" + std::to_string(value)); });
    EXPECT_EQ(shield->Quantity(), 0);
    EXPECT_FALSE(shield->Consume());
    EXPECT_TRUE(events.empty()) << "an empty stock takes nothing and says nothing";

    // Get raises two events, first the new total ("shield=3") and then the amount gained
    // ("shield+3"). Consume raises just the new total.
    shield->Get(3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("booster_quantity_shield", 0), 3);
    EXPECT_TRUE(shield->Consume());
    EXPECT_EQ(shield->Quantity(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"shield=3", "shield+3", "shield=2"}));
}

TEST_F(Boosters, RemovingTheShieldEndsItsEffectButLeavesTheStockThatKeepsThePlayerInvincible) {
    shield->SetQuantity(2);
    // Using a booster through the manager takes nothing from the stock: it is 2 here and still 2
    // at the end.
    manager->UseBooster(shield, "button");
    ASSERT_TRUE(player.IsUsingShield);
    int hits = 0;
    auto removal = BoosterManagerBrk_Qv::OnUpdateBoosterStateWq.Subscribe([&](BoosterBrk_Qv&) { ++hits; });
    // The first call ends the effect. The other two find no running shield but still raise the
    // removal event, so hits reaches 3.
    for (int hit = 0; hit < 3; ++hit) manager->RemoveShield();
    EXPECT_FALSE(player.IsUsingShield);
    EXPECT_FALSE(manager->IsBoosting(*shield));
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(shield->Quantity(), 2);
    EXPECT_TRUE(player.IsInvincible()) << "the stock, not the running shield, makes the player invincible";
}

TEST_F(Boosters, ATimedUseSwitchesTheEffectOnForItsTimeAndLogsIt) {
    manager->UseBooster(shield, "button");
    EXPECT_EQ(log, (std::vector<std::string>{"shield use 10", "shield on"}));
    EXPECT_TRUE(player.IsUsingShield);
    EXPECT_TRUE(manager->IsBoosting(*shield));
    // Each parameter is written as name=value followed by a space, hence the space at the end.
    EXPECT_EQ(SentEvents("use_booster"), std::vector<std::string>{"id=shield placement=button mode=LvMode "});
    // Checks at 9.8 s and 10.2 s close in on the end of the 10 s from both sides.
    StepSeconds(9.8);
    EXPECT_TRUE(player.IsUsingShield);
    StepSeconds(0.4);
    EXPECT_FALSE(player.IsUsingShield);
    EXPECT_FALSE(manager->IsBoosting(*shield));
    EXPECT_EQ(log.back(), "shield off");
}

TEST_F(Boosters, ASecondUseOfARunningBoosterEndsItsEffectWithTheFirstAndEndsAgainLater) {
    manager->UseBooster(shield, "button");
    StepSeconds(5.0);
    // Uses at 0 s and 5 s share one entry but each keeps its own time. The first ends at 10 s and
    // takes the entry and the effect with it; the second ends at 15 s and logs another "off". The
    // waits below look at 10.2 s and 15.2 s.
    manager->UseBooster(shield, "popup");
    EXPECT_EQ(manager->usingBooster.size(), 1u);
    StepSeconds(5.2);
    EXPECT_FALSE(manager->IsBoosting(*shield)) << "the first routine's end removes the entry";
    EXPECT_FALSE(player.IsUsingShield);
    StepSeconds(5.0);
    EXPECT_EQ(log, (std::vector<std::string>{"shield use 10", "shield on", "shield use 10", "shield on",
                                             "shield off", "shield off"}));
}

TEST_F(Boosters, TheLavaFreezeRunsForTheRemoteTimeEvenWithoutLavaInTheWorld) {
    auto& remote = Add<game::AppRemoteDatasBrk_Qv>("Remote");
    remote.StopLavaTime = 7.f;
    manager->UseBooster(freeze, "button");
    EXPECT_EQ(log, (std::vector<std::string>{"freeze use 7", "freeze on"}));
    StepSeconds(6.8);
    EXPECT_TRUE(manager->IsBoosting(*freeze)) << "its own TimeUse of 3 s does not count";
    StepSeconds(0.4);
    EXPECT_FALSE(manager->IsBoosting(*freeze));
    EXPECT_EQ(log.back(), "freeze off");
}

TEST_F(Boosters, AManagerThatGoesWithItsWorldTakesItsEffectsOffThePlayer) {
    auto speed = MakeBooster<game::SpeedBoosterBrk_Qv>("speed", 30);
    manager->UseBooster(shield, "button");
    manager->UseBooster(speed, "button");
    ASSERT_TRUE(player.IsUsingShield);
    // Destroying takes effect with the frame stepped next. The 31 s that follow go past the end of
    // both the 10 s shield and the 30 s speed, so a routine still alive would have logged an "off"
    // by then.
    engine::Destroy(manager->gameObject());
    StepFrame();
    EXPECT_FALSE(player.IsUsingShield);
    EXPECT_FALSE(player.IsSpeedUp);
    StepSeconds(31.0);
    EXPECT_EQ(log.back(), "speed on") << "a cleared use raises no end event";
}

TEST_F(Boosters, EachShieldOfferNotTakenLengthensTheWaitAndTakingOneResetsIt) {
    std::vector<float> offers;
    // Three offers refused, each as soon as its gate lets it through.
    for (int i = 0; i < 3; ++i) {
        // Asks for the offer again and again and lets the manager's gate refuse until the wait is
        // over, so the time noted below is the moment the gate opened.
        ASSERT_TRUE(StepUntil(
            [&] {
                manager->ShowShield();
                return GiftShowing();
            },
            120.0));
        offers.push_back(engine::Time::time());
        EXPECT_EQ(Gift()->AdsPlacement(), "popup_get_shield");
        // The third offer stays open, as it is the one accepted below.
        if (i < 2) Refuse();
    }
    EXPECT_NEAR(offers[1] - offers[0], 40.f, 0.1f);
    EXPECT_NEAR(offers[2] - offers[1], 50.f, 0.1f);
    // The third offer has no answer yet and the delay is already 30 + 3 × 10 = 60 s, so the wait
    // grows when an offer is shown and not when it is refused.
    EXPECT_FLOAT_EQ(manager->showShieldTimer.timeDelay, 60.f);

    Gift()->acceptButton->Press();
    ASSERT_TRUE(StepUntil([&] { return player.IsUsingShield; }, 20.0));
    // Taken when the shield starts, before the popup has closed, because the new wait is measured
    // from that moment.
    const float accepted = engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return !GiftShowing(); }, 5.0));
    EXPECT_EQ(manager->rejectShieldCount, 0);
    EXPECT_FLOAT_EQ(manager->showShieldTimer.timeDelay, 30.f);
    EXPECT_EQ(SentEvents("use_booster").back(), "id=shield placement=popup mode=LvMode ");

    manager->ShowShield();
    EXPECT_FALSE(GiftShowing()) << "no offer while the shield runs";
    // The shield runs out after 10 s, well inside the 30 s, so it is the reset wait that holds the
    // next offer back.
    ASSERT_TRUE(StepUntil(
        [&] {
            manager->ShowShield();
            return GiftShowing();
        },
        60.0));
    EXPECT_NEAR(engine::Time::time() - accepted, 30.f, 0.1f) << "counted from the acceptance";
}

TEST_F(Boosters, TheLavaFreezeOfferIsPacedByItsOwnGate) {
    manager->ShowStopLava();
    ASSERT_TRUE(GiftShowing());
    EXPECT_EQ(Gift()->id, "freeze");
    // Already 20 + 5 = 25 s while the first offer is still open.
    EXPECT_FLOAT_EQ(manager->showStopLavaTimer.timeDelay, 25.f);
    Refuse();
    // About one second after the refusal, far inside the 25 s of the lava freeze, so a shared gate
    // would keep this offer shut.
    manager->ShowShield();
    EXPECT_TRUE(GiftShowing()) << "the shield offer has a gate of its own";
    EXPECT_EQ(manager->rejectStopLavaCount, 1);
}

TEST_F(Boosters, AnOfferTakenWithTwoTapsPaysOnceAndRunsItsCloseCallbackOnce) {
    int paid = 0;
    int finished = 0;
    manager->ShowGetBooster(
        shield, [&] { ++paid; }, [&] { ++finished; });
    ASSERT_TRUE(GiftShowing());
    StepFrame();
    // No frame passes between the taps, so the second one comes before the popup could have
    // closed. One payment, one close callback and one use event must come out of both.
    Gift()->acceptButton->Press();
    Gift()->acceptButton->Press();
    StepSeconds(8.0);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(GiftShowing());
    EXPECT_EQ(SentEvents("use_booster").size(), 1u);
}

TEST_F(Boosters, AFailedVideoKeepsTheOfferOpenAndARefusalThenRunsOnce) {
    services().ads.rewardedWatchedToEnd = false;
    int paid = 0;
    int finished = 0;
    manager->ShowGetBooster(
        shield, [&] { ++paid; }, [&] { ++finished; });
    StepFrame();
    Gift()->acceptButton->Press();
    StepSeconds(8.0);
    EXPECT_TRUE(GiftShowing()) << "the bar stopped at the tap and the offer waits";
    EXPECT_EQ(paid, 0);
    // The close callback runs on a refusal as well as after a payment, and two taps without a
    // frame between them must still give a single run.
    Gift()->noThanksButton->Press();
    Gift()->noThanksButton->Press();
    StepSeconds(2.0);
    EXPECT_FALSE(GiftShowing());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player.IsUsingShield);
}

}  // namespace
