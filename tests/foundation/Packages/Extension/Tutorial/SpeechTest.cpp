/*
 * Steps a speech bubble through its conversations and checks the typed text, the line index and
 * the finish callback. StartConversation begins typing the first line; each finished line waits,
 * then gives way to the next. A button press completes a line still being typed, or moves on from
 * a finished one, and after the last line the bubble deactivates itself and calls back. Typing
 * speed comes from the time given per character, which the tests turn into exact expected
 * prefixes.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Packages/Extension/Tutorial/Speech.h"
#include "support/EngineTest.h"

using engine::GameObject;
using foundation::Speech;

namespace {

class SpeechTest : public testsupport::EngineTest {
protected:
    SpeechTest() {
        GameObject& bubble = GameObject::Create("Bubble");
        button = &bubble.AddComponent<engine::Button>();
        text = &bubble.AddComponent<engine::Text>();
        speech = &bubble.AddComponent<Speech>();
        speech->mainButton = button;
        speech->speechText = text;
        speech->timeDoText = 0.05f;
        StepFrame();
    }
    void Start(std::vector<std::string> lines) {
        speech->StartConversation(std::move(lines), [this] { ++finished; });
    }

    engine::Button* button = nullptr;
    engine::Text* text = nullptr;
    Speech* speech = nullptr;
    int finished = 0;
};

TEST_F(SpeechTest, UnderscoreBreaksTheLine) {
    Start({"Hello_World"});
    // Eleven characters at 0.05 s need 0.55 s, so the whole line is out by now.
    StepSeconds(0.7);
    EXPECT_EQ(text->text, "Hello\nWorld");
}

TEST_F(SpeechTest, LineTypesInItsTimeAndMovesOnAfterTheWait) {
    Start({"twenty characters!!!", "next"});  // 20 characters at 0.05 s each
    StepSeconds(0.5);
    EXPECT_TRUE(speech->isTexting);
    EXPECT_EQ(text->text, "twenty cha");
    // 1.05 s in total, just past the 1 s that typing takes.
    StepSeconds(0.55);
    EXPECT_FALSE(speech->isTexting);
    EXPECT_EQ(text->text, "twenty characters!!!");
    // At 1.95 s the line still stands and at 2.15 s the next has begun, which puts the wait at
    // about one second.
    StepSeconds(0.9);
    EXPECT_EQ(speech->conversationIndex, 0);
    StepSeconds(0.2);
    EXPECT_EQ(speech->conversationIndex, 1);
    EXPECT_TRUE(speech->isTexting);
}

TEST_F(SpeechTest, ClickFinishesTheLineThenAdvances) {
    Start({"first line", "second"});
    StepFrames(2);
    button->Press();
    EXPECT_FALSE(speech->isTexting);
    EXPECT_EQ(text->text, "first line");
    StepFrames(2);
    EXPECT_EQ(text->text, "first line");  // the killed typing writes nothing more
    button->Press();
    EXPECT_EQ(speech->conversationIndex, 1);
    EXPECT_TRUE(speech->isTexting);
    // The first of these presses completes "second", the next one leaves the last line and ends
    // the conversation.
    button->Press();
    button->Press();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(speech->gameObject().activeSelf());
}

// Typing runs on scaled time, so five real seconds at scale 0 do not bring out a single character.
TEST_F(SpeechTest, StandsStillAtTimeScaleZero) {
    Start({"abc", "def"});
    engine::Time::SetTimeScale(0.f);
    StepSeconds(5.0);
    EXPECT_EQ(speech->conversationIndex, 0);
    EXPECT_TRUE(speech->isTexting);
    EXPECT_EQ(text->text, "");
    engine::Time::SetTimeScale(1.f);
}

TEST_F(SpeechTest, NothingHappensBeforeAConversation) {
    StepSeconds(3.0);
    button->Press();
    EXPECT_EQ(speech->conversationIndex, -1);
    EXPECT_TRUE(speech->gameObject().activeSelf());
}

TEST(SpeechTyping, KeepsTagsWholeAndCountsOnlyShownCharacters) {
    struct Case {
        const char* line;
        int visible;
        const char* shown;
    };
    // Tags cost nothing and stay paired, even with no text between them. The space after "Hi" is a
    // third character and is cut, a lone "<" counts as text, and a two-byte UTF-8 letter counts
    // once.
    const Case cases[] = {
        {"Hello", 3, "Hel"},
        {"<b>Hello</b>", 2, "<b>He</b>"},
        {"Hi <color=red>there</color>", 2, "Hi<color=red></color>"},
        {"a < b", 3, "a <"},
        {"h\xC3\xA9llo", 2, "h\xC3\xA9"},
        {"", 4, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Speech::TypedPrefix(c.line, c.visible), c.shown) << c.line;
    }
    EXPECT_EQ(Speech::VisibleLength("<b>Hi</b>"), 2);
    EXPECT_EQ(Speech::Utf16Length("h\xC3\xA9"), 2);
    // One code point beyond the basic plane takes a surrogate pair, hence 2.
    EXPECT_EQ(Speech::Utf16Length("\xF0\x9F\x98\x80"), 2);
}

}  // namespace
