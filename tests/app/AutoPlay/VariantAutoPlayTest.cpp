#include "app/AutoPlay/Variant/VariantAutoPlay.h"

#include <cmath>
#include <functional>

#include "app/AutoPlay/AutoPlayer.h"
#include "content/Builders/VariantRoadPieces.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/InputDriver.h"
#include "support/ServicesTest.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"
#include "variant/Scripts/InGame/Map/MoneyProducer_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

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
    void Play(double seconds, const std::function<void()>& afterFrame = {}) {
        const double end = engine::Time::unscaledTimeAsDouble() + seconds;
        while (engine::Time::unscaledTimeAsDouble() < end) {
            StepFrame();
            if (afterFrame) afterFrame();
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

    // The taps made by the time play shows, before the road's errands (buying) tap their own buttons.
    void NoteTapsToPlay() {
        if (tapsToPlay < 0 && !ScreenOpen("InformationGUI_Qv") && ScreenOpen("PlayGUI_Qv") &&
            variant::AppManager_Qv::Ins()->IsInitialized)
            tapsToPlay = player.Taps();
    }

    app::AutoPlayer player{testsupport::InputDriver::Service(), app::variant::Behaviours()};
    bool tappedUnderCover = false;
    int tapsToPlay = -1;
};

TEST_F(VariantAutoPlay, WaitsOutTheLoadingScreenAndClosesTheInformationPopupToPlay) {
    runtime().Boot(content::kVariantBootScene);
    Play(25.0, [this] { NoteTapsToPlay(); });
    ASSERT_TRUE(variant::AppManager_Qv::Ins()->IsInitialized) << "the loading screen closed";
    ExpectPlaying();
    EXPECT_EQ(tapsToPlay, 1) << "one tap on the close button";
    EXPECT_FALSE(tappedUnderCover);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// A restart loads the first world again behind the load popup, and play opens the popup once more.
TEST_F(VariantAutoPlay, ClosesTheInformationPopupAgainAfterARestart) {
    runtime().Boot(content::kVariantBootScene);
    Play(25.0, [this] { NoteTapsToPlay(); });
    ASSERT_EQ(tapsToPlay, 1);
    variant::GameplayManager_Qv::Ins()->RestartGame();
    const int before = player.Taps();
    tapsToPlay = -1;
    Play(15.0, [this] { NoteTapsToPlay(); });
    ExpectPlaying();
    EXPECT_EQ(tapsToPlay - before, 1);
    EXPECT_FALSE(tappedUnderCover);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// Past the popup the player walks the road with the stick: out of his house, up the ledge with a jump
// where it stands in the way, through the wind to the gate and home again.
TEST_F(VariantAutoPlay, WalksTheRoadAndJumpsOntoTheLedgeOnItsWay) {
    runtime().Boot(content::kVariantBootScene);
    int jumps = 0;
    auto sub = variant::Player_Qv::OnJump.Subscribe([&] { ++jumps; });
    bool climbed = false;
    bool onLedge = false;
    bool teleported = false;
    Play(25.0);
    // Nothing to buy or tend at home: the road is all the player has left to do.
    variant::WorldLoader_Qv::CurrentWorld()->SetMoney(foundation::BigNumber());
    for (variant::WorkerSlot_Qv* slot : variant::GameplayManager_Qv::Ins()->PlayerHouse->GetUsingSlots())
        slot->RemoveWorker();
    variant::Player_Qv* body = variant::GameplayManager_Qv::Ins()->player.get();
    auto tele = body->OnTele.Subscribe([&] { teleported = true; });
    const engine::Transform* ledge =
        engine::GameObject::Find(content::kVariantRoadPiecesName)->transform().Find("Blocks/Ledge");
    ASSERT_NE(ledge, nullptr);
    Play(60.0, [&] {
        climbed = climbed || body->Mover()->IsClimbing;
        const engine::Vector3 at = body->transform().position();
        onLedge = onLedge || (at.y > 1.5f && std::abs(at.x - ledge->position().x) < 2.f &&
                              std::abs(at.z - ledge->position().z) < 1.5f);
    });
    EXPECT_GE(jumps, 1);
    EXPECT_TRUE(climbed) << "the jump reaches the ledge, which the player climbs";
    EXPECT_TRUE(onLedge);
    EXPECT_TRUE(teleported) << "the gate at the road's end";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(VariantAutoPlay, BuysOffTheConveyorSeatsWhatItBuysCollectsItsPilesAndLocksItsHouse) {
    runtime().Boot(content::kVariantBootScene);
    int bought = 0;
    int collected = 0;
    int locked = 0;
    auto onBought =
        variant::Worker_Qv::OnBoughtByPlayer.Subscribe([&](const variant::WorkerData_Qv&) { ++bought; });
    auto onCollected = variant::MoneyProducer_Qv::OnPadCollected.Subscribe(
        [&](const foundation::BigNumber&) { ++collected; });
    auto onLocked =
        variant::HouseLocker_Qv::OnPlayerLocked.Subscribe([&](variant::HouseLocker_Qv&) { ++locked; });
    Play(120.0);
    const variant::WorkerHouse_Qv* house = variant::GameplayManager_Qv::Ins()->PlayerHouse.get();
    ASSERT_NE(house, nullptr);
    EXPECT_GE(bought, 3);
    EXPECT_GE(static_cast<int>(house->GetUsingSlots().size()), 3) << "what it bought walked home";
    EXPECT_GE(collected, 1);
    EXPECT_GE(locked, 1);
    EXPECT_FALSE(tappedUnderCover);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// Moving, buying, collecting, locking and the attack hint on the way to the road: every first step of
// the first road is seen through, and its saved flags say so.
TEST_F(VariantAutoPlay, SeesEveryFirstStepOfTheFirstRoadThroughAndTapsThroughTheAttackHint) {
    runtime().Boot(content::kVariantBootScene);
    Play(180.0);  // the piles are collected in rounds, the first a while into play
    for (const char* flag : {"tutorial_done_attack", "is_clicked_button_attack",
                             "completed_collect_money_tutorial", "completed_lock_base_tutorial"})
        EXPECT_EQ(engine::PlayerPrefs::GetInt(flag, 0), 1) << flag;
    EXPECT_GE(engine::PlayerPrefs::GetInt("worker_bought_count_t0", 0), 1) << "the buy guide's worker";
    const engine::GameObject* hand = engine::GameObject::Find("MovingTutorial");
    EXPECT_TRUE(!hand || !hand->activeInHierarchy()) << "the moving hand went with the first move";
    ExpectPlaying();
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

}  // namespace
