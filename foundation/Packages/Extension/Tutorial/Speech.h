#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace foundation {

// A speech bubble that types out its lines one after the other on scaled time; a click finishes the line
// being typed, or moves on to the next one. "_" in a line is a line break.
class Speech : public engine::Component {
public:
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Text> speechText;
    float timeDoText = 0.f;
    float maxTimeWait = 1.f;
    std::vector<std::string> conversationContents;
    int conversationIndex = -1;
    std::function<void()> onFinishConversation;
    engine::Tween textingTween;
    bool isTexting = false;
    float timeFinish = 0.f;
    bool isTutoring = false;

    void StartConversation(std::vector<std::string> contents, std::function<void()> finish);
    void NextSpeech();

    // `line` typed up to `visible` of its characters; markup tags are kept whole and count for nothing.
    static std::string TypedPrefix(const std::string& line, int visible);
    // Characters shown by the typing, tags left out.
    static int VisibleLength(const std::string& line);
    // Length in UTF-16 code units, which the typing time is reckoned in.
    static int Utf16Length(const std::string& text);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnClick();
    void FinishConversation();
    std::string CurrentLine() const;

    bool inConversation = false;
    int clickListener = 0;
};

}  // namespace foundation
