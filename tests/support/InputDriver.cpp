#include "support/InputDriver.h"

#include "engine/core/Runtime.h"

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

}  // namespace testsupport
