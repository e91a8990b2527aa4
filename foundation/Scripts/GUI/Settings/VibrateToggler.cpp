/*
 * Fills in the setting toggle's two hooks with the vibration flag in the player's data.
 */
#include "foundation/Scripts/GUI/Settings/VibrateToggler.h"

#include "foundation/Scripts/Datas/PlayerDatas.h"

namespace HjExtension::GUI {

bool VibrateToggler::StartState() const { return foundation::PlayerDatas::CanVibrate(); }
void VibrateToggler::OnToggle(bool value) { foundation::PlayerDatas::SetCanVibrate(value); }

}  // namespace HjExtension::GUI
