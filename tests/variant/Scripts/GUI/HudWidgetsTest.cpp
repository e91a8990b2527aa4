/*
 * Checks small HUD widgets that mirror game state: the world's money, the money waiting in the
 * house, and the time left of boosters and counters. The fixture provides a world, a house and the
 * managers, and each test then builds its widget by hand and assigns its texts and images. Those
 * assignments come before the first stepped frame, so that the widget starts with its parts in
 * place. Some values are redrawn by events and can be read at once, while the waiting money and
 * the booster displays are checked after a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/Content.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/VariantTest.h"
#include "variant/Scripts/Datas/ShieldBooster_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/BoosterCountDown_Qv.h"
#include "variant/Scripts/GUI/CoinBar_Qv.h"
#include "variant/Scripts/GUI/CountDownGroup_Qv.h"
#include "variant/Scripts/GUI/MoneyEarnedGroup_Qv.h"
#include "variant/Scripts/GUI/TimeCounter_Qv.h"
#include "variant/Scripts/InGame/Manager/BoosterManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/MoneyProducer_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace {
using engine::GameObject;
using foundation::BigNumber;

// A loaded world of 50 and the player's house from the shipped template, with the widgets made as a
// template makes them.
class HudWidgets : public testsupport::VariantTest {
protected:
    HudWidgets() {
        content::RegisterAll();
        world = MakeWorld("town");
        auto& managers = GameObject::Create("Managers");
        // The loader has its world before the gameplay manager and the house are made, so both
        // come up with a world already loaded.
        managers.AddComponent<variant::WorldLoader_Qv>().currentWorld = world;
        auto& gameplay = managers.AddComponent<variant::GameplayManager_Qv>();
        house = engine::Instantiate(engine::Prefab::Find(content::kVariantHousePrefab))
                    ->GetComponent<variant::WorkerHouse_Qv>();
        // The waiting-money widget and the tests must look at the same house, so the instance made
        // here is handed to the manager.
        gameplay.PlayerHouse = house;
        managers.AddComponent<variant::BoosterManager_Qv>();
    }
    // A label under `parent`, as a template places it.
    static engine::Text& TextOn(GameObject& parent, const char* name) {
        GameObject& label = GameObject::Create(name);
        label.transform().SetParent(&parent.transform(), false);
        return label.AddComponent<engine::Text>();
    }
    void Pile(int slot, double amount) {
        variant::MoneyProducer_Qv* producer = house->slots.at(static_cast<size_t>(slot))->moneyProducer.get();
        // A fatal assertion leaves only this function, and the function must return void to use
        // it; the calling test carries on.
        ASSERT_NE(producer, nullptr);
        // The producer is switched on before its value is set, so the amount goes to a running
        // producer.
        producer->Activate(true);
        producer->SetCurrentValue(BigNumber(amount));
    }

    std::shared_ptr<variant::WorldData_Qv> world;
    variant::WorkerHouse_Qv* house = nullptr;
};

TEST_F(HudWidgets, TheCoinBarShowsTheWorldsMoneyAfterEveryChangeAndEveryLoad) {
    auto& go = GameObject::Create("CoinBar");
    auto& bar = go.AddComponent<variant::CoinBar_Qv>();
    bar.coinText = TextOn(go, "Money");
    StepFrames(1);
    EXPECT_EQ(bar.coinText->text, "50");
    world->Get(BigNumber(25.0), 3);
    // 50 + 25 = 75, read without stepping a frame, so the change itself has to redraw the bar.
    EXPECT_EQ(bar.coinText->text, "75");
    EXPECT_TRUE(world->Spend(BigNumber(70.0)));
    // 75 - 70 = 5.
    EXPECT_EQ(bar.coinText->text, "5");
    auto other = MakeWorld("harbour");
    // Only the event is raised and the loader's own world stays as it was, so the bar must take
    // its money from the world passed along.
    variant::WorldLoader_Qv::OnLoadWorldComplete.Invoke(other);
    EXPECT_EQ(bar.coinText->text, "50") << "the loaded world's own money";
}

TEST_F(HudWidgets, TheWaitingMoneyFollowsTheHouseAndAVideoCollectPaysItMultiplied) {
    auto& go = GameObject::Create("MoneyEarned");
    auto& group = go.AddComponent<variant::MoneyEarnedGroup_Qv>();
    group.totalMoneyText = TextOn(go, "Total");
    group.moreText = TextOn(go, "More");
    // Set before the first frame because the label is built from it.
    group.multiplier = 3;
    StepFrames(1);
    EXPECT_EQ(group.moreText->text, "GET x3");
    EXPECT_EQ(group.totalMoneyText->text, "$0");
    // Two slots hold 60 and 40, so a total of 100 proves that the piles are added up.
    Pile(0, 60.0);
    Pile(1, 40.0);
    StepFrames(1);
    EXPECT_EQ(group.totalMoneyText->text, "$100");
    group.CollectAll();
    // The world starts at 50 and gains (60 + 40) * 3 = 300, which makes 350.
    EXPECT_EQ(world->Money().ToString(), BigNumber(50.0 + 300.0).ToString());
    EXPECT_EQ(house->GetMoneyEarned().ToString(), "0") << "every pile emptied";
    StepFrames(1);
    EXPECT_EQ(group.totalMoneyText->text, "$0");
}

TEST_F(HudWidgets, ABoosterCountDownShowsOnlyItsOwnBoosterWhileItRunsWithTheTimeLeft) {
    auto shield = std::make_shared<variant::ShieldBooster_Qv>();
    shield->ID = "shield";
    shield->TimeUse = 30;
    auto other = std::make_shared<variant::ShieldBooster_Qv>();
    other->ID = "other";
    other->TimeUse = 10;
    auto& go = GameObject::Create("BoosterCountDown");
    auto& widget = go.AddComponent<variant::BoosterCountDown_Qv>();
    // The widget tells boosters apart by the one assigned here; the two made above differ in ID
    // and length.
    widget.booster = shield;
    auto& countDown = go.AddComponent<variant::CountDownGroup_Qv>();
    countDown.timeText = TextOn(go, "Time");
    countDown.progressImage = GameObject::Create("Bar").AddComponent<engine::Image>();
    widget.countDown = countDown;
    StepFrames(1);
    // With no booster running the widget has switched its own object off. It must still hear a
    // later start, or it could not show itself again.
    EXPECT_FALSE(go.activeSelf());
    auto* boosters = variant::BoosterManager_Qv::Ins();
    boosters->UseBooster(other, "map");
    StepFrames(1);
    EXPECT_FALSE(go.activeSelf()) << "another booster's state";
    boosters->UseBooster(shield, "map");
    StepFrames(1);
    EXPECT_TRUE(go.activeSelf());
    StepSeconds(10.0);
    // 30 seconds less 10 leaves 20, and the bar shows 20 / 30. The tolerance allows for the frames
    // between the start and the check.
    EXPECT_EQ(countDown.timeText->text, "20");
    EXPECT_NEAR(countDown.progressImage->fillAmount(), 2.f / 3.f, 0.02f);
    // Together with the ten seconds above this makes 30.5, just past the booster's 30.
    StepSeconds(20.5);
    EXPECT_FALSE(go.activeSelf()) << "its booster's end hides it";
}

TEST_F(HudWidgets, ACountDownOfNoLengthShowsZeroAndAnEmptyBar) {
    auto& go = GameObject::Create("CountDown");
    auto& countDown = go.AddComponent<variant::CountDownGroup_Qv>();
    countDown.timeText = TextOn(go, "Time");
    countDown.progressImage = GameObject::Create("Bar").AddComponent<engine::Image>();
    auto& counter = GameObject::Create("Counter").AddComponent<variant::TimeCounter_Qv>();
    counter.text = TextOn(go, "CounterText");
    counter.progressImage = GameObject::Create("CounterBar").AddComponent<engine::Image>();
    int finished = 0;
    // With a length of zero, remaining time over length is 0 / 0, which would give the bar a NaN;
    // both widgets need a case for it.
    countDown.CountDown(0.f, [&] { ++finished; });
    counter.CountDown(0.f, [&] { ++finished; });
    StepFrames(2);
    EXPECT_EQ(countDown.timeText->text, "0");
    EXPECT_FALSE(std::isnan(countDown.progressImage->fillAmount()));
    EXPECT_FLOAT_EQ(countDown.progressImage->fillAmount(), 0.f);
    EXPECT_EQ(counter.text->text, "0");
    EXPECT_FALSE(std::isnan(counter.progressImage->fillAmount()));
    // One call from each of the two widgets: a countdown of no length still finishes, and finishes
    // once.
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(counter.gameObject().activeSelf()) << "a time counter hides itself at its end";
}

TEST_F(HudWidgets, ATimeCounterTurnsToItsWarningColourForTheLastThreeSeconds) {
    auto& counter = GameObject::Create("Counter").AddComponent<variant::TimeCounter_Qv>();
    counter.text = GameObject::Create("Text").AddComponent<engine::Text>();
    counter.warningColor = engine::Color::red;
    // 3.5 seconds left are shown as 4 and keep the normal colour.
    counter.Show(3.5f, 10.f);
    EXPECT_EQ(counter.text->text, "4");
    EXPECT_EQ(counter.text->color, engine::Color::white);
    // Exactly 3 seconds already count as the warning period.
    counter.Show(3.f, 10.f);
    EXPECT_EQ(counter.text->color, engine::Color::red);
}

}  // namespace
