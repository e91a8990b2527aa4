/*
 * Checks the mode menu when the remote settings lock one world. The lock is placed in the test
 * backend before the boot, so the menu comes up with the roller card offering an unlock instead of
 * play. The tests then try to play the locked world, unlock it by watching a video, and close the
 * menu without choosing. Each looks at the visible buttons or menu as well as the state behind
 * them, such as the current world or the saved choice.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "support/InputDriver.h"
#include "support/ServicesTest.h"

namespace {
using testsupport::InputDriver;

// The real boot with the remote list holding the roller world back, up to the mode menu.
class LockedModeMenu : public testsupport::ServicesTest {
protected:
    LockedModeMenu() {
        // Set ahead of the boot, so the value is there whenever the boot or the menu asks for it.
        services().backend.remoteValues["mode_locked"] = "roller";
        content::RegisterAll();
        runtime().Boot(content::kBootScene);
        EXPECT_TRUE(StepUntil([] { return game::AppManagerBrk_Qv::Ins()->IsInitialized(); }, 30.0, 0.05f));
        menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
        StepFrame();
    }
    game::ModeItem_Qv* Card(const std::string& worldId) const {
        for (const auto& card : menu->listItem->usingItems) {
            if (card && card->HoldingData()->ID == worldId) return card.get();
        }
        return nullptr;
    }
    static bool Showing(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

    game::ModeGUI_Qv* menu = nullptr;
};

TEST_F(LockedModeMenu, LocksExactlyTheNamedWorldAndRefusesToPlayIt) {
    ASSERT_TRUE(Showing(menu));
    // The two buttons exclude each other: an open world shows play and no unlock, and the locked
    // one below shows the reverse.
    for (const char* id : {"lava", "jump"}) {
        EXPECT_TRUE(Showing(Card(id)->playButton.get())) << id;
        EXPECT_FALSE(Showing(Card(id)->unlockButton.get())) << id;
    }
    game::ModeItem_Qv* roller = Card("roller");
    EXPECT_FALSE(Showing(roller->playButton.get()));
    EXPECT_TRUE(Showing(roller->unlockButton.get()));
    // The call goes round the hidden button, so the refusal has to come from the play action
    // itself and not merely from the button being out of reach.
    roller->Play();  // as a stray tap on the hidden button would
    StepSeconds(3.0);
    EXPECT_TRUE(Showing(menu)) << "the menu stays";
    EXPECT_EQ(game::WorldLoaderBrk_Qv::CurrentWorld()->ID, "lava");
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LavaWorld");
    // Only "roller" is ruled out, because a save that has never stored a choice reads as the empty
    // default here.
    EXPECT_NE(engine::PlayerPrefs::GetString("selected_world_id", ""), "roller");
}

TEST_F(LockedModeMenu, AWatchedVideoUnlocksTheWorldForGood) {
    game::ModeItem_Qv* roller = Card("roller");
    InputDriver::Tap(roller->unlockButton->gameObject());
    // The card is watched in place: its play button must appear once the video is over, without
    // the menu being closed and opened again.
    ASSERT_TRUE(StepUntil([&] { return Showing(roller->playButton.get()); }, 10.0));
    EXPECT_FALSE(Showing(roller->unlockButton.get()));
    EXPECT_TRUE(roller->HoldingData()->IsUnlocked()) << "saved, so a later opening draws it playable";
    InputDriver::Tap(roller->playButton->gameObject());
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveSceneName() == "RollerWorld"; }, 10.0));
    EXPECT_EQ(engine::PlayerPrefs::GetString("selected_world_id", ""), "roller");
}

TEST_F(LockedModeMenu, ClosingTheMenuResumesTheGameAndSavesNothing) {
    // Read before the tap, so the comparison below holds whatever was stored, even nothing.
    const std::string selected = engine::PlayerPrefs::GetString("selected_world_id", "");
    // Time must be seen stopped first; otherwise the 1 expected after closing would prove nothing.
    ASSERT_EQ(engine::Time::timeScale(), 0.f);
    // at() throws if the menu has no close button, which fails the test instead of reading past
    // the end.
    InputDriver::Tap(menu->closeButtons.at(0)->gameObject());
    StepSeconds(1.0);
    EXPECT_FALSE(Showing(menu));
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("selected_world_id", ""), selected);
    EXPECT_EQ(game::WorldLoaderBrk_Qv::CurrentWorld()->ID, "lava");
}

}  // namespace
