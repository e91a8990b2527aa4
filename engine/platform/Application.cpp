/*
 * Keeps one State for the whole process, built on first use; the setters overwrite its fields
 * without checking or acting on the value, and the getters read them back.
 */
#include "engine/platform/Application.h"

namespace engine {
namespace {
struct State {
    int targetFrameRate = -1;
    int sleepTimeout = Application::kSystemSleepSetting;
    bool touchSimulation = false;
    bool enhancedTouch = false;
};
State& Current() {
    static State state;
    return state;
}
}  // namespace

int Application::targetFrameRate() { return Current().targetFrameRate; }
void Application::SetTargetFrameRate(int value) { Current().targetFrameRate = value; }
int Application::sleepTimeout() { return Current().sleepTimeout; }
void Application::SetSleepTimeout(int value) { Current().sleepTimeout = value; }
bool Application::touchSimulation() { return Current().touchSimulation; }
void Application::SetTouchSimulation(bool value) { Current().touchSimulation = value; }
bool Application::enhancedTouch() { return Current().enhancedTouch; }
void Application::SetEnhancedTouch(bool value) { Current().enhancedTouch = value; }
// Assigning a fresh State restores the initializers above, so a field added there is reset without
// a change here.
void Application::Reset() { Current() = State{}; }

}  // namespace engine
