/*
 * Turns test gestures into calls on the current runtime's input service, so a runtime must exist
 * first. The service is looked up on each call and never kept, which lets the helpers follow a
 * relaunch.
 */
#include "support/InputDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

engine::InputService& InputDriver::Service() {
    return engine::Runtime::Current().Service<engine::InputService>();
}

void InputDriver::Play(std::string_view script) {
    Service().Play(engine::InputScript::Parse(script, "test script"));
}

void InputDriver::Swipe(int fingerId, engine::Vector2 from, engine::Vector2 to) {
    engine::InputService& input = Service();
    input.TouchDown(fingerId, from);
    input.TouchMove(fingerId, to);
    input.TouchUp(fingerId);
}

void InputDriver::Tap(const engine::GameObject& element) {
    const engine::RectTransform* rect = engine::RectTransform::Find(element.transform());
    // Without a rectangle no touch is sent, and the caller gets no sign of it.
    if (!rect) return;
    engine::Vector3 sum;
    for (const auto& corner : rect->GetWorldCorners()) sum = sum + corner;
    // The mean of the four corners: x values 10, 10, 110 and 110 give 60.
    const engine::Vector2 centre{sum.x / 4.f, sum.y / 4.f};
    engine::InputService& input = Service();
    input.TouchDown(0, centre);
    input.TouchUp(0);
}

}  // namespace testsupport
