/*
 * Start binds the button on the same object to the inherited Click.
 */
#include "variant/Scripts/GUI/Tab_Qv.h"

#include "engine/core/WeakBind.h"
#include "engine/ui/Button.h"

namespace variant {

void Tab_Qv::Start() { engine::BindClick(GetComponent<engine::Button>(), this, &Tab_Qv::Click); }

}  // namespace variant
