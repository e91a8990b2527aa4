#include "variant/Scripts/GUI/Tab_Qv.h"

#include "engine/ui/Button.h"

namespace variant {

void Tab_Qv::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<Tab_Qv> self(this);
    button->onClick.AddListener([self] {
        if (self) self->Click();
    });
}

}  // namespace variant
