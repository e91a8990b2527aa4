/*
 * Checks how the info bar turns worker data, income and remaining time into label texts, and which
 * labels it shows or hides. The fixture builds a bar by hand, and the tests call its setters and
 * read the labels back at once, with no frame stepped.
 */
#include "game/Gameplay/Worker/WorkerInforBarBrk_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/GameDataTest.h"

namespace {
using game::WorkerInforBarBrk_Qv;
using game::WorkerQualityLava;

// A bar with every label, as the worker template has it.
class InforBar : public testsupport::GameDataTest {
protected:
    InforBar() {
        engine::GameObject& go = engine::GameObject::Create("InforBar");
        bar = &go.AddComponent<WorkerInforBarBrk_Qv>();
        // Each label gets an object of its own, so hiding one leaves the others as they are and
        // Shown can tell them apart.
        for (auto* field : {&bar->nameText, &bar->incomeText, &bar->rarityText, &bar->qualityText,
                            &bar->godText, &bar->luckyText, &bar->clockText}) {
            engine::GameObject& label = engine::GameObject::Create("Label");
            label.transform().SetParent(go.transform(), false);
            *field = label.AddComponent<engine::TextMesh>();
        }
    }
    static bool Shown(const engine::Ref<engine::TextMesh>& text) { return text->gameObject().activeSelf(); }

    WorkerInforBarBrk_Qv* bar = nullptr;
};

TEST_F(InforBar, ClockRoundsUpToWholeSeconds) {
    // The first entry fixes the pair type for the braces after it. A time slightly below zero must
    // still read 0s.
    for (const auto& [seconds, text] : {std::pair{4.2f, "5s"}, {0.f, "0s"}, {-0.01f, "0s"}, {3.f, "3s"}}) {
        bar->SetClockTime(seconds);
        EXPECT_EQ(bar->clockText->text, text) << seconds;
    }
}

TEST_F(InforBar, LuckyBoxShowsItsWaitInsteadOfItsIncome) {
    auto box = MakeWorker("box", 0);
    box->Name = "Lucky Box";
    box->IsLucky = true;
    box->TimeWait = 90;
    bar->SetData(*box);
    EXPECT_EQ(bar->nameText->text, "LUCKY BOX");
    // 90 s are written as minutes and seconds, 01:30.
    EXPECT_EQ(bar->luckyText->text, "01:30");
    EXPECT_TRUE(Shown(bar->luckyText));
    EXPECT_FALSE(Shown(bar->incomeText));
}

TEST_F(InforBar, QualityLabelOnlyAboveNormal) {
    auto worker = MakeWorker("w", 0);
    bar->SetData(*worker);
    EXPECT_FALSE(Shown(bar->qualityText));
    EXPECT_TRUE(Shown(bar->incomeText));
    EXPECT_EQ(bar->rarityText->text, "COMMON");
    worker->Quality = WorkerQualityLava::Gold;
    // The bar is given the record again after its quality changed, and the hidden label must come
    // back.
    bar->SetData(*worker);
    EXPECT_TRUE(Shown(bar->qualityText));
    EXPECT_EQ(bar->qualityText->text, "GOLD");
    bar->SetIncome(foundation::BigNumber(1530.0));
    // 1530 is 1.53 thousand, shown with one decimal as 1.5K.
    EXPECT_EQ(bar->incomeText->text, "$1.5K/s");
}

TEST_F(InforBar, ClockToggleHidesTheNameWithIt) {
    bar->ToggleClock(false);
    EXPECT_FALSE(Shown(bar->clockText));
    EXPECT_FALSE(Shown(bar->nameText));
    bar->ToggleClock(true);
    EXPECT_TRUE(Shown(bar->clockText));
    EXPECT_TRUE(Shown(bar->nameText));
}

}  // namespace
