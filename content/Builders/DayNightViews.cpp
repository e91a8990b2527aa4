/*
 * Assembles the clock panel and hands its text, toggler group and skip button to a single clock
 * component by reference. The two marks reach the clock through the group, which is why they join
 * it before the clock is wired.
 */
#include "content/Builders/DayNightViews.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/UiKit.h"
#include "game/GUI/TimeCycleUIK37_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"

namespace content {

using namespace engine;

namespace {
constexpr Vector2 kClockPosition{0.f, 780.f};  // under the coin bar, over the lava warning

// Both marks sit on the same spot and differ in colour and `activeOnOpen`; the opposite flags let
// one state of the group show one and hide the other.
GameObject& Mark(GameObject& parent, const char* name, Color colour, bool day) {
    GameObject& mark = Panel(parent, name, {60.f, 60.f}, {-110.f, 0.f});
    mark.AddComponent<Image>().color = colour;
    mark.AddComponent<game::ActiveToggler_Qv>().activeOnOpen = day;
    return mark;
}
}  // namespace

GameObject& BuildDayNightTimer(GameObject& root) {
    GameObject& go = Panel(root, kTimeCycleName, {280.f, 70.f}, kClockPosition);

    auto& toggler = go.AddComponent<game::TogglerGroup_Qv>();
    for (GameObject* mark : {&Mark(go, "DayMark", {1.f, 0.85f, 0.3f, 1.f}, true),
                             &Mark(go, "NightMark", {0.6f, 0.7f, 1.f, 1.f}, false)}) {
        toggler.toggles.emplace_back(mark->GetComponent<game::ActiveToggler_Qv>());
    }

    Text& text = Label(go, "TimeText", {140.f, 60.f}, {}, {36, TextAnchor::MiddleCenter, true});

    auto& skip = HudButton(go, kSkipTimeButtonName, {120.f, 0.f});
    // HudButton is given no size above, so the square is set afterwards.
    SetRect(skip.gameObject(), {70.f, 70.f});

    auto& clock = go.AddComponent<game::TimeCycleUIK37_Qv>();
    clock.timeText = Ref<Text>(&text);
    clock.toggler = Ref<game::TogglerGroup_Qv>(&toggler);
    clock.skipButton = Ref<Button>(&skip);
    return go;
}

}  // namespace content
