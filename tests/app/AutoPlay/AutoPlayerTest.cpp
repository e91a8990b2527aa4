/*
 * Plays the real game from the boot scene under the autoplay and checks what came of it. The
 * fixture's Play steps a frame, lets the tally and then the autoplay act, and notes what the
 * player has done so far. After playing for some seconds, the tests judge by the scene's objects,
 * those notes or the tally's summary. Two of them step an autoplay of their own instead, since
 * they need other options.
 */
#include "app/AutoPlay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoPlay/Live/LiveAutoPlay.h"
#include "app/Tally/LiveRunTally.h"
#include "content/Builders/ModeWorld.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/GUI/RebirthGUI_Qv.h"
#include "game/GUI/ReviveGUI_Qv.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/InputDriver.h"
#include "support/ServicesTest.h"

namespace {

class AutoPlay : public testsupport::ServicesTest {
protected:
    AutoPlay() {
        content::RegisterAll();
        tally.emplace();  // reads the registered content
    }
    // Steps the real game with the autoplay after each frame; returns the closest the player came to
    // the field's centre.
    float Play(double seconds) {
        // Stays at 1e9 if the player and the field are never present in the same frame.
        float closest = 1e9f;
        const double end = engine::Time::unscaledTimeAsDouble() + seconds;
        while (engine::Time::unscaledTimeAsDouble() < end) {
            StepFrame();
            tally->AfterFrame();
            player.AfterFrame();
            // Once true it stays true, even across calls to Play, so a worker who is carried
            // briefly and then set down still counts.
            carried = carried || game::PlayerBrk_Qv::Carrying();
            const auto* walker = game::PlayerBrk_Qv::Ins();
            const auto* field = engine::GameObject::Find(content::kFieldName);
            if (walker && field) {
                const auto d = walker->transform().position() - field->transform().position();
                // Height is left out: offsets of 3 and 4 on the ground give 5, however high the
                // player stands.
                closest = std::min(closest, std::sqrt(d.x * d.x + d.z * d.z));
                // Takes the field as a box along the axes with its scale as its size: a scale of
                // 20 by 10 accepts offsets up to 10 and 5.
                const auto half = field->transform().localScale() * 0.5f;
                onField = onField || (std::abs(d.x) <= half.x && std::abs(d.z) <= half.z);
            }
        }
        return closest;
    }
    // What the summary says of the run so far.
    std::string Summary(const std::string& key) const {
        for (const auto& [label, value] : tally->Describe()) {
            if (label == key) return value;
        }
        // A missing label reads as 0 through atoi and atof, so the lower bounds in the tests fail
        // on it.
        return "?";
    }
    std::optional<app::LiveRunTally> tally;
    app::AutoPlayer player{testsupport::InputDriver::Service(), app::live::Behaviours()};
    bool carried = false;
    bool onField = false;
};

TEST_F(AutoPlay, ClosesTheModeMenuThroughItsPlayButton) {
    runtime().Boot(content::kBootScene);
    Play(30.0);
    EXPECT_GE(player.Taps(), 1);
    // The argument true includes inactive objects; a closed menu is inactive, and the search would
    // otherwise miss it.
    const auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>(true);
    ASSERT_NE(menu, nullptr) << "the menu opened";
    EXPECT_FALSE(menu->gameObject().activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(AutoPlay, WalksFromHisHouseOntoTheFieldAndTakesAWorkerThroughItsGrabButton) {
    runtime().Boot(content::kBootScene);
    Play(40.0);
    EXPECT_TRUE(onField);
    EXPECT_TRUE(carried) << "through the worker's grab button";
    EXPECT_GT(std::atof(Summary("walked").c_str()), 20.0);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// A person stands on his lock pad first, then spends the starting money at the strength stand.
TEST_F(AutoPlay, LocksHisHouseOnItsPadAndBuysAStrengthLevel) {
    runtime().Boot(content::kBootScene);
    Play(60.0);
    EXPECT_GE(std::atoi(Summary("house_locks").c_str()), 1);
    // Money the house earns meanwhile may buy more levels.
    EXPECT_GE(std::atoi(Summary("strength_bought").c_str()), 1);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(AutoPlay, ChangesWorldOnceThroughTheModeMenu) {
    // Play is not called in this test, so the fixture's own autoplay is never stepped and does not
    // compete for the input.
    app::AutoPlayer changer(testsupport::InputDriver::Service(),
                            app::live::Behaviours({.changeWorldAfter = 30.0}));
    runtime().Boot(content::kBootScene);
    std::vector<std::string> worlds;
    const double end = engine::Time::unscaledTimeAsDouble() + 70.0;
    while (engine::Time::unscaledTimeAsDouble() < end) {
        StepFrame();
        changer.AfterFrame();
        const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
        // Adds a world only when it differs from the last one noted. Going from A to B and back to
        // A would give three entries, not two, and fail the size check.
        if (world && (worlds.empty() || worlds.back() != world->ID)) worlds.push_back(world->ID);
    }
    // Stops here on a wrong size, because the next line reads both entries.
    ASSERT_EQ(worlds.size(), 2u) << "one world, then one other";
    EXPECT_NE(worlds[0], worlds[1]);
    EXPECT_EQ(Summary("world_changes"), "1") << "the first world's load is no change";
    // Other popups (offers, ads) may pause the game at any moment; the menu itself must be gone.
    const auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
    EXPECT_TRUE(!menu || !menu->gameObject().activeInHierarchy()) << "the menu closed behind the change";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// The world a run asks for is the one it plays: no change is tried, however long it runs.
TEST_F(AutoPlay, StaysInTheWorldItWasAskedToPlay) {
    app::AutoPlayer stayer(testsupport::InputDriver::Service(),
                           app::live::Behaviours({.changeWorldAfter = 30.0, .firstWorld = "jump"}));
    runtime().Boot(content::kBootScene);
    std::vector<std::string> worlds;
    // Runs well past the 30 given to changeWorldAfter, so that an unwanted change has time to
    // show.
    const double end = engine::Time::unscaledTimeAsDouble() + 70.0;
    while (engine::Time::unscaledTimeAsDouble() < end) {
        StepFrame();
        stayer.AfterFrame();
        const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
        if (world && (worlds.empty() || worlds.back() != world->ID)) worlds.push_back(world->ID);
    }
    EXPECT_EQ(worlds, (std::vector<std::string>{"lava", "jump"})) << "the saved world, then the asked one";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(AutoPlay, ClaimsARebirthWhenTheHudSaysOneIsReady) {
    runtime().Boot(content::kBootScene);
    Play(10.0);
    auto* data = game::DataManagerBrk_Qv::Ins();
    auto* hud = engine::FindObjectOfType<game::PlayGUIBrk_Qv>();
    // Stops the test if something is missing, as the steps below dereference these pointers.
    ASSERT_TRUE(data && data->Rebirth && hud && hud->rebirthButton);
    if (!hud->rebirthNoti) {  // a template without its notice mark gets one on the button
        auto& mark = engine::GameObject::Create("RebirthNoti");
        mark.transform().SetParent(hud->rebirthButton->transform(), false);
        hud->rebirthNoti = mark;
    }
    data->SetSpeed(7);  // speed value 12: the first rebirth's requirement
    // Raises the notice directly instead of waiting for the HUD to do so.
    hud->rebirthNoti->SetActive(true);
    Play(8.0);
    EXPECT_TRUE(data->Rebirth->Datas.at(0)->IsOwned());
    // The speed set to 7 above is back at 0, so the rebirth was carried through and the popup was
    // not merely opened and closed.
    EXPECT_EQ(data->Speed(), 0);
    const auto* popup = engine::FindObjectOfType<game::RebirthGUI_Qv>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject().activeInHierarchy()) << "closed again";
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// The video runs for seconds over the offer; refusing beneath it would throw away what it pays for.
TEST_F(AutoPlay, WatchesTheReviveVideoThroughAndLivesOn) {
    runtime().Boot(content::kBootScene);
    Play(10.0);
    // Held as a Ref, so the last check can ask whether the player still exists before reading
    // IsAlive.
    const engine::Ref<game::PlayerBrk_Qv> victim(game::PlayerBrk_Qv::Ins());
    ASSERT_TRUE(victim && victim->IsAlive);
    // The offer is opened by the callback handed to Die, so the test itself links the death to the
    // revive screen.
    victim->Die([] { HjExtension::GUI::GUIController::Ins().Open<game::ReviveGUI_Qv>(); });
    Play(12.0);
    EXPECT_EQ(Summary("revives"), "1");
    EXPECT_TRUE(victim && victim->IsAlive);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

}  // namespace
