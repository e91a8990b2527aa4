/*
 * Lets a voice player speak for the character in play and checks when it speaks, with which voice,
 * and what becomes of its sound item. The voice is looked up through the gameplay manager's player
 * and the body worn below it, so changing the body changes the next voice. Clip lengths and pauses
 * are fixed, which allows the moments of speech and silence to be computed. The clips are members
 * initialised before the constructor body, because the registered body and the first one both need
 * them there.
 */
#include "variant/Scripts/InGame/Characters/CharacterVoicePlayer_Qv.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/variant/VariantCharacterSupport.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterModel_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"

using namespace engine;
using namespace variant;

namespace {

constexpr const char* kDiverPath = "Tests/Variant/Diver";

// The gameplay manager's player wearing a body whose voice lasts 1 s; the voice player waits 2 s between
// voices.
class CharacterVoicePlayer_QvTest : public varianttest::AudioTest {
protected:
    CharacterVoicePlayer_QvTest() {
        // A local copy lets the builder below hold the clip by value. Capturing the fixture
        // instead would tie the registered template to the life of this one test.
        AudioClipPtr diverVoice = this->diverVoice;
        Prefab::Register(kDiverPath, [diverVoice](GameObject& root) {
            root.AddComponent<CharacterModel_Qv>().VoiceSound = diverVoice;
        });
        GameObject& playerObject = GameObject::Create("Player");
        auto& player = playerObject.AddComponent<Player_Qv>();
        GameObject& graphicObject = GameObject::Create("Graphic");
        graphicObject.transform().SetParent(playerObject.transform(), false);
        GameObject& body = GameObject::Create("Courier");
        body.transform().SetParent(graphicObject.transform(), false);
        body.AddComponent<CharacterModel_Qv>().VoiceSound = courierVoice;
        // Added once the body is already below it. Nothing here hands the body over, so the
        // graphic has to find it among its children.
        graphic = &graphicObject.AddComponent<CharacterGraphic_Qv>();
        gameplay = &GameObject::Create("GameplayManager").AddComponent<GameplayManager_Qv>();
        gameplay->player = player;
        voices = &GameObject::Create("VoicePlayer").AddComponent<CharacterVoicePlayer_Qv>();
        // Equal lower and upper bounds turn the random pause into an exact one.
        voices->timer = foundation::RandomCooldownTimer(2.f, 2.f);
    }
    // Null as long as the voice player has no sound item, so callers can ask at any time.
    const AudioSource* Source() const {
        return voices->soundPlayer ? voices->soundPlayer->GetComponent<AudioSource>() : nullptr;
    }
    // The voice now sounding, or none.
    AudioClipPtr Speaking() const {
        const AudioSource* source = Source();
        return source && source->isPlaying() ? source->clip : nullptr;
    }

    AudioClipPtr courierVoice = Clip("voice_courier");
    AudioClipPtr diverVoice = Clip("voice_diver");
    CharacterGraphic_Qv* graphic = nullptr;
    GameplayManager_Qv* gameplay = nullptr;
    CharacterVoicePlayer_Qv* voices = nullptr;
};

TEST_F(CharacterVoicePlayer_QvTest, SpeaksOnlyInPlayAtOnceThenAfterEachPauseInTheVoiceOfTheBodyNowWorn) {
    StepSeconds(5.0);
    // With the item present, the null clip below means silence and not merely that there is
    // nothing to play on.
    ASSERT_TRUE(voices->soundPlayer);
    EXPECT_EQ(Speaking(), nullptr) << "not in play";
    gameplay->IsPlaying = true;
    StepFrame();
    EXPECT_EQ(Speaking(), courierVoice) << "the pause began with the first voice, not before play";
    // The 1 s voice has ended and the 2 s pause has not. The body is changed in this gap, when no
    // voice is playing.
    StepSeconds(1.5);
    EXPECT_EQ(Speaking(), nullptr);
    graphic->ChangeModel(Prefab::Find(kDiverPath));
    // 1.5 + 0.6 = 2.1 s after the first voice began. The pause runs from the start of a voice,
    // since counted from its end the next one would be due only at 3 s.
    StepSeconds(0.6);
    EXPECT_EQ(Speaking(), diverVoice);
}

TEST_F(CharacterVoicePlayer_QvTest, NeverStartsAVoiceOverOneStillPlaying) {
    voices->timer = foundation::RandomCooldownTimer(0.f, 0.f);  // always due
    // Longer than the 2 s stepped below, so the voice is still sounding when it is checked.
    courierVoice->SetLength(3.f);
    gameplay->IsPlaying = true;
    StepFrame();
    ASSERT_EQ(Speaking(), courierVoice);
    StepSeconds(2.0);
    // A restart would put the play position back to the beginning. With a timer that is due all
    // the time, that would keep it near 0.
    EXPECT_NEAR(Source()->time(), 2.f, 0.1f) << "the same voice, not restarted";
    EXPECT_EQ(Playing(courierVoice), 1);
}

// Its sound item lives under the sound manager, which outlives the scene.
TEST_F(CharacterVoicePlayer_QvTest, GivesItsSoundItemBackWhenItGoes) {
    StepFrame();
    ASSERT_TRUE(voices->soundPlayer);
    // Kept for its address, to be compared after its user is gone.
    const HjExtension::Audio::AudioItem* item = voices->soundPlayer.get();
    Destroy(voices->gameObject());
    // Destruction takes effect with the frame, so the checks for the cleared instance and the
    // returned item have to wait for it.
    StepFrame();
    EXPECT_EQ(CharacterVoicePlayer_Qv::Ins(), nullptr);
    ASSERT_FALSE(audio->UnuseAudioItems.empty());
    EXPECT_EQ(audio->UnuseAudioItems.back().get(), item);
}

}  // namespace
