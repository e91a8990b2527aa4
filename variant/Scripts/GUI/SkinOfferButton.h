#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace variant {

class SkinData_Qv;

// The HUD's way to the skin offer: it opens the offer with the first skin not owned yet, in the skin
// screen's order, and hides once every skin is owned.
class SkinOfferButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    void Click();
    // The skin the offer would show; null once every skin is owned.
    static std::shared_ptr<SkinData_Qv> NextSkin();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace variant
