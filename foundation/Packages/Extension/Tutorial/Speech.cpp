/*
 * Types out a list of lines, one tween per line, and calls back after the last. StartConversation
 * resets the index and calls NextSpeech, which starts the tween for the next line or ends the
 * conversation. While isTexting is true a click completes the line; afterwards a click or the wait
 * in Update moves on. Text is measured two ways: visible characters decide how far the typing
 * goes, UTF-16 units how long it takes.
 */
#include "foundation/Packages/Extension/Tutorial/Speech.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace foundation {

namespace {
// A rich-text tag starts with '<' and ends at the next '>'; a lone '<' is plain text.
size_t TagEnd(const std::string& text, size_t at) {
    // Gives the index of the closing '>': for "<b>Hi" at 0 that is 2. Without a '>' it is npos,
    // and callers treat the '<' as a character.
    if (text[at] != '<') return std::string::npos;
    return text.find('>', at + 1);
}
// Reads the length of a UTF-8 sequence from the high bits of its first byte: 0xC3 gives 2, 0xE2
// gives 3, 0xF0 gives 4. Stepping by it keeps the typing from cutting a character in half.
size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte counts as one character
}
}  // namespace

int Speech::Utf16Length(const std::string& text) {
    int units = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t n = CodePointLength(static_cast<unsigned char>(text[i]));
        // Four-byte sequences lie beyond U+FFFF and take a surrogate pair in UTF-16, hence 2.
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

int Speech::VisibleLength(const std::string& line) {
    int visible = 0;
    for (size_t i = 0; i < line.size();) {
        const size_t end = TagEnd(line, i);
        if (end != std::string::npos) {
            i = end + 1;
            continue;
        }
        i += CodePointLength(static_cast<unsigned char>(line[i]));
        ++visible;
    }
    return visible;
}

// Walks the whole line even after `visible` is reached, to collect the tags that follow:
// "<b>Hi</b>" with 1 gives "<b>H</b>".
std::string Speech::TypedPrefix(const std::string& line, int visible) {
    std::string out;
    int shown = 0;
    for (size_t i = 0; i < line.size();) {
        const size_t end = TagEnd(line, i);
        if (end != std::string::npos) {
            // Every tag stays, so the markup of a partly typed line is still balanced.
            out.append(line, i, end + 1 - i);
            i = end + 1;
            continue;
        }
        const size_t n = CodePointLength(static_cast<unsigned char>(line[i]));
        if (shown < visible) out.append(line, i, n);
        ++shown;
        i += n;
    }
    return out;
}

void Speech::Start() {
    if (!mainButton) return;
    engine::Ref<Speech> self(this);
    clickListener = mainButton->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void Speech::OnDestroy() {
    textingTween.Kill();
    if (mainButton && clickListener) mainButton->onClick.RemoveListener(clickListener);
}

void Speech::StartConversation(std::vector<std::string> contents, std::function<void()> finish) {
    conversationContents = std::move(contents);
    // One before the first line, because NextSpeech advances before it reads. An empty list
    // therefore finishes at once.
    conversationIndex = -1;
    onFinishConversation = std::move(finish);
    inConversation = true;
    gameObject().SetActive(true);
    NextSpeech();
}

// The index must be within the list. NextSpeech checks this before calling, and OnClick calls only
// while a line is being typed.
std::string Speech::CurrentLine() const {
    std::string line = conversationContents[static_cast<size_t>(conversationIndex)];
    for (char& ch : line) {
        if (ch == '_') ch = '\n';
    }
    return line;
}

void Speech::NextSpeech() {
    conversationIndex += 1;
    if (conversationIndex >= static_cast<int>(conversationContents.size())) {
        FinishConversation();
        return;
    }
    const std::string target = CurrentLine();
    isTexting = true;
    // A tween still running for the previous line would go on writing its text over the new one.
    textingTween.Kill();
    if (speechText) speechText->text.clear();
    const int visible = VisibleLength(target);
    // Tags count here though not in `visible`: "<b>Hi</b>" has 9 units and 2 visible characters,
    // so at 0.1 per unit the two letters take 0.9 s.
    const float duration = timeDoText * static_cast<float>(Utf16Length(target));
    engine::Ref<Speech> self(this);
    // The tween works on its own copy of the line, so it doesn't depend on conversationContents
    // staying the same.
    textingTween = engine::Tweens::Value(0.f, static_cast<float>(visible), duration,
                                         [self, target](float typed) {
                                             if (self && self->speechText) {
                                                 self->speechText->text =
                                                     TypedPrefix(target, static_cast<int>(std::floor(typed)));
                                             }
                                         })
                       .SetEase(engine::Ease::Linear)
                       .SetTarget(*this)
                       .OnComplete([self, target] {
                           if (!self) return;
                           if (self->speechText) self->speechText->text = target;
                           self->isTexting = false;
                           // The wait in Update counts from here.
                           self->timeFinish = engine::Time::time();
                       });
}

void Speech::Update() {
    if (!inConversation || isTexting) return;
    // With maxTimeWait 1, a line completed at 5.0 gives way in the first update after 6.0.
    if (engine::Time::time() > timeFinish + maxTimeWait) NextSpeech();
}

void Speech::OnClick() {
    if (!inConversation) return;
    if (isTexting) {
        // Does by hand what the tween's completion would have done: full text, typing over, and
        // the wait starting from this click.
        timeFinish = engine::Time::time();
        isTexting = false;
        textingTween.Kill();
        if (speechText) speechText->text = CurrentLine();
        return;
    }
    NextSpeech();
}

void Speech::FinishConversation() {
    // Comes first because the index is now past the last line; Update and OnClick check this flag
    // before going further.
    inConversation = false;
    if (auto finish = std::exchange(onFinishConversation, {})) finish();
    gameObject().SetActive(false);
}

}  // namespace foundation
