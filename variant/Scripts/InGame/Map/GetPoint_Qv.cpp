/*
 * Opens the gift popup when the player touches an activated point and passes it Grant as the
 * callback that delivers the gift.
 */
#include "variant/Scripts/InGame/Map/GetPoint_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakBind.h"
#include "engine/physics/Collider.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "variant/Scripts/GUI/GiftGUI_Qv.h"

namespace variant {

void GetPoint_Qv::OnTriggerEnter(engine::Collider& other) {
    if (!IsActivated || !other.gameObject().CompareTag("Player")) return;
    auto* gift = HjExtension::GUI::GUIController::Ins().Open<GiftGUI_Qv>();
    if (!gift) {
        engine::Debug::LogErrorFormat("[GetPoint] the gift popup would not open; '{}' is not offered", ID());
        return;
    }
    gift->SetUp(ID(), Name(), Description(), Avatar(), false, engine::WeakBind(this, &GetPoint_Qv::Grant));
}

void GetPoint_Qv::Grant() {
    // Get runs first, so listeners of OnGranted are told after the point's own effect.
    Get();
    OnGranted.Invoke(*this);
}

}  // namespace variant
