#include "app/AutoPlay/Variant/VariantAutoPlay.h"

#include "app/AutoPlay/AutoPlayer.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/InputDriver.h"
#include "support/ServicesTest.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"

namespace {

bool ScreenOpen(const char* name) {
    const engine::GameObject* screen = engine::GameObject::Find(name);
    return screen && screen->activeSelf();
}

class VariantAutoPlay : public testsupport::ServicesTest {
protected:
    VariantAutoPlay() { content::RegisterAll(); }
    // Steps the real variant with the autoplay after each frame, noting any tap made while a loading
    // screen covered the game.
    void Play(double seconds) {
        const double end = engine::Time::unscaledTimeAsDouble() + seconds;
        while (engine::Time::unscaledTimeAsDouble() < end) {
            StepFrame();
            const bool covered = ScreenOpen("LoadingGUI") || ScreenOpen("LoadWorldGUI_Qv");
            const int taps = player.Taps();
            player.AfterFrame();
            tappedUnderCover = tappedUnderCover || (covered && player.Taps() != taps);
        }
    }
    void ExpectPlaying() const {
        EXPECT_FALSE(ScreenOpen("InformationGUI_Qv"));
        EXPECT_TRUE(ScreenOpen("PlayGUI_Qv"));
        EXPECT_TRUE(ScreenOpen("CurrencyGUI_Qv"));
        EXPECT_EQ(engine::Time::timeScale(), 1.f) << "nothing pauses the game";
    }

    app::AutoPlayer player{testsupport::InputDriver::Service(), app::variant::Behaviours()};
    bool tappedUnderCover = false;
};

TEST_F(VariantAutoPlay, WaitsOutTheLoadingScreenAndClosesTheInformationPopupToPlay) {
    runtime().Boot(content::kVariantBootScene);
    Play(25.0);
    ASSERT_TRUE(variant::AppManager_Qv::Ins()->IsInitialized) << "the loading screen closed";
    ExpectPlaying();
    EXPECT_EQ(player.Taps(), 1) << "one tap on the close button";
    EXPECT_FALSE(tappedUnderCover);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// A restart loads the first world again behind the load popup, and play opens the popup once more.
TEST_F(VariantAutoPlay, ClosesTheInformationPopupAgainAfterARestart) {
    runtime().Boot(content::kVariantBootScene);
    Play(25.0);
    ASSERT_EQ(player.Taps(), 1);
    variant::GameplayManager_Qv::Ins()->RestartGame();
    Play(15.0);
    ExpectPlaying();
    EXPECT_EQ(player.Taps(), 2);
    EXPECT_FALSE(tappedUnderCover);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

}  // namespace
