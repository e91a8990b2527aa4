/*
 * Plays haptics through the vibration helper and reads them back from the engine's record of what
 * was played. The soft and medium calls obey the player's saved vibration switch, while the
 * general call does not.
 */
#include "foundation/Scripts/Common/Vibrator.h"

#include "engine/platform/Haptics.h"
#include "foundation/Scripts/Datas/PlayerDatas.h"
#include "support/EngineTest.h"

namespace {

using foundation::Vibrator;

class Haptic : public testsupport::EngineTest {
protected:
    // The record is shared by the whole program, so it is emptied before and after each test to
    // keep the counts below exact.
    Haptic() { engine::Haptics::Clear(); }
    ~Haptic() override { engine::Haptics::Clear(); }
};

TEST_F(Haptic, SoftAndMediumFollowTheSwitchAndAreHostedByTheManager) {
    Vibrator::SoftVibrate();
    Vibrator::MediumVibrate();
    ASSERT_EQ(engine::Haptics::Played().size(), 2u);
    EXPECT_EQ(engine::Haptics::Played()[0].type, engine::HapticType::SoftImpact);
    EXPECT_EQ(engine::Haptics::Played()[1].type, engine::HapticType::MediumImpact);
    EXPECT_EQ(engine::Haptics::Played()[0].hostName, "[Hj Extension] HjEManager");
    EXPECT_FALSE(engine::Haptics::Played()[0].fallbackVibration);
    EXPECT_TRUE(engine::Haptics::Played()[0].gamepadRumble);

    foundation::PlayerDatas::SetCanVibrate(false);
    Vibrator::SoftVibrate();
    Vibrator::MediumVibrate();
    // Still the two from before the switch went off: a gated call leaves no record.
    EXPECT_EQ(engine::Haptics::Played().size(), 2u);
    Vibrator::Vibrate(engine::HapticType::HeavyImpact, nullptr);  // not gated
    EXPECT_EQ(engine::Haptics::Played().size(), 3u);
}

}  // namespace
