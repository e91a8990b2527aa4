#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "variant/Scripts/Datas/Booster_Qv.h"
#include "variant/Scripts/GUI/CountDownGroup_Qv.h"

namespace variant {

// One booster's running time on the HUD: shown while that booster runs, hidden otherwise. It keeps
// listening while hidden.
class BoosterCountDown_Qv : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> avatar;
    Booster_Qv::Ptr booster;
    engine::Ref<CountDownGroup_Qv> countDown;

    void OnUpdateState(Booster_Qv& changed, bool isUse);
    void ToggleUse(bool isUse) { gameObject().SetActive(isUse); }

protected:
    void Start() override;

private:
    engine::Subscription onUpdateState;
};

}  // namespace variant
