/*
 * Walks a player into a tutorial zone and checks the button hint that should follow. The zone
 * carries an ID; a hint with the same ID shows an overlay on its button through the shared manager
 * and pauses the game. Clicking that button ends the pause, saves the hint as done and raises the
 * event the fixture counts. The parameterised test covers the situations in which the hint must
 * stay quiet and remain undone.
 */
#include "variant/Scripts/GUI/ButtonTutorial_Qv.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Packages/Extension/Tutorial/ClickTutorial.h"
#include "foundation/Scripts/Common/HjEManager.h"
#include "support/EngineTest.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Map/TutorialZone_Qv.h"

namespace {

using engine::GameObject;
using foundation::HjEManager;
using variant::ButtonTutorial_Qv;
using variant::TutorialZone_Qv;

// A HUD canvas with the attack button and its hint "attack", and a zone in the world the player walks
// into.
class ButtonTutorial_QvTest : public testsupport::EngineTest {
protected:
    ButtonTutorial_QvTest() {
        // The overlay is looked up by this path when a hint shows, so it has to be registered
        // before any zone is entered.
        engine::Prefab::Register(HjEManager::kClickTutorialPath, &foundation::ClickTutorial::BuildDefault);
        GameObject& canvasObject = GameObject::Create("Hud");
        canvas = &canvasObject.AddComponent<engine::Canvas>();
        attack = &MakeButton("AttackButton");
        other = &MakeButton("ShopButton");
        tutorial = &GameObject::Create("AttackTutorial").AddComponent<ButtonTutorial_Qv>();
        tutorial->id = "attack";
        tutorial->attackButton = attack;
        tutorial->canvas = canvas;
        GameObject& walker = GameObject::Create("Player");
        walker.SetActive(false);  // only handed to the zone
        player = &walker.AddComponent<variant::Player_Qv>();
        // The hint's ID, button and canvas are all set before this first frame, so it starts up
        // fully wired.
        StepFrame();
    }
    // The runtime's teardown disables a showing overlay, whose finish would count into this fixture.
    void TearDown() override {
        for (auto* shown : engine::FindObjectsOfType<foundation::ClickTutorial>())
            shown->gameObject().SetActive(false);
        EngineTest::TearDown();
    }
    engine::Button& MakeButton(const std::string& name) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetParent(canvas->transform(), false);
        engine::RectTransform::Of(go).SetSizeDelta({120, 120});
        go.AddComponent<engine::Image>();
        return go.AddComponent<engine::Button>();
    }
    // Calls the zone's handler directly, without physics. Each call makes a new zone, so nothing
    // an earlier zone remembers can affect the result.
    void Enter(const std::string& zoneId) {
        auto& zone = GameObject::Create("Zone").AddComponent<TutorialZone_Qv>();
        zone.id = zoneId;
        zone.OnPlayerEnter(*player);
    }
    static bool Paused() { return engine::Time::timeScale() == 0.f; }

    engine::Canvas* canvas = nullptr;
    engine::Button* attack = nullptr;
    engine::Button* other = nullptr;
    ButtonTutorial_Qv* tutorial = nullptr;
    variant::Player_Qv* player = nullptr;
    int done = 0;
    // The event belongs to the class and not to one hint, so this counts every hint that finishes,
    // whatever its ID.
    engine::Subscription onDone = ButtonTutorial_Qv::OnDone.Subscribe([this](const std::string&) { ++done; });
};

TEST_F(ButtonTutorial_QvTest, ItsZonePausesOnTheButtonUntilItIsClickedAndThenNeverAgain) {
    Enter("attack");
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(HjEManager::Ins().isShowingClickTutorial);
    EXPECT_FALSE(tutorial->IsDone()) << "not before the click";
    // The click ends the hint: until here it is showing but not saved as done, so leaving the game
    // during the pause would not use it up.
    attack->onClick.Invoke();
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(tutorial->IsDone());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tutorial_done_attack", 0), 1);
    EXPECT_EQ(done, 1);
    StepFrame();
    // This zone is new, so it is the hint's saved flag, not the zone, that keeps the game running.
    Enter("attack");
    EXPECT_FALSE(Paused()) << "done for good";
}

// A situation in which entering a zone must not show the attack hint. The three flags are applied
// before the player enters.
struct QuietCase {
    const char* name;
    const char* zone;
    bool alreadyDone;
    bool otherHintShowing;
    bool buttonHidden;
};
class ButtonTutorialQuiet : public ButtonTutorial_QvTest, public testing::WithParamInterface<QuietCase> {};

TEST_P(ButtonTutorialQuiet, ShowsNothingAndStaysUndone) {
    const QuietCase& c = GetParam();
    // Sets the saved flag without raising OnDone, which is why done is still expected to be 0 in
    // this case.
    if (c.alreadyDone) tutorial->SetIsDone(true);
    int otherFinished = 0;
    // Shown first, so the manager is already busy when the zone is entered. The attack hint must
    // neither replace this overlay nor take over its finish callback.
    if (c.otherHintShowing) HjEManager::Ins().ShowClickTutorial(*canvas, *other, [&] { ++otherFinished; });
    if (c.buttonHidden) attack->gameObject().SetActive(false);
    Enter(c.zone);
    EXPECT_EQ(Paused(), c.otherHintShowing) << "only the other hint's pause";
    // The attack hint never showed, so a click on its button must count for nothing.
    attack->onClick.Invoke();
    EXPECT_EQ(tutorial->IsDone(), c.alreadyDone);
    EXPECT_EQ(done, 0);
    if (c.otherHintShowing) {
        // Closing the other hint runs only its own callback and lifts the pause. The attack hint
        // was not queued behind it and stays undone.
        other->onClick.Invoke();
        EXPECT_EQ(otherFinished, 1);
        EXPECT_FALSE(Paused());
        EXPECT_FALSE(tutorial->IsDone());
    }
}

// Each case departs from the working path in one respect only, so a failure points at a single
// condition.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonTutorialQuiet,
                         testing::Values(QuietCase{"AnotherZone", "shop", false, false, false},
                                         QuietCase{"AlreadyDone", "attack", true, false, false},
                                         QuietCase{"AnotherHintShowing", "attack", false, true, false},
                                         QuietCase{"ButtonHidden", "attack", false, false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
