#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace variant {

// A one-time click hint on a screen button: when the player walks into the tutorial zone of the same id,
// the game pauses and the screen is masked around the button until he clicks it; remembered for good.
class ButtonTutorial_Qv : public engine::Component {
public:
    std::string id;
    engine::Ref<engine::Button> attackButton;
    engine::Ref<engine::Canvas> canvas;

    // The player clicked through the hint of this id.
    static inline engine::Event<const std::string&> OnDone;

    std::string DoneKey() const { return "tutorial_done_" + id; }
    bool IsDone() const;
    void SetIsDone(bool value);
    void Tutorial(const std::string& zoneId);

protected:
    void Start() override;

private:
    void Finish();
    engine::Subscription onTutorialStart;
    bool warnedUnset = false;
};

}  // namespace variant
