#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace variant {

// A hint beside a button that goes away for good once the button is clicked.
class ClickButtonTutorial_Qv : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    std::string id;

    // The button of this id was clicked for the first time.
    static inline engine::Event<const std::string&> OnClicked;

    std::string ClickedKey() const { return "is_clicked_button_" + id; }
    bool IsClicked() const;
    void OnButtonClick();

protected:
    void Start() override;
};

}  // namespace variant
