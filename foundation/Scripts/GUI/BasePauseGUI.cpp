/*
 * Pairs each pause with one release: isPaused keeps a second Open from pausing again and a Close
 * without an Open from releasing.
 */
#include "foundation/Scripts/GUI/BasePauseGUI.h"

#include "foundation/Scripts/Common/HjEManager.h"

namespace HjExtension::GUI {

void BasePauseGUI::Open() {
    BasePopupGUI::Open();
    if (isPaused) return;
    isPaused = true;
    foundation::HjEManager::Ins().Pause();
}

void BasePauseGUI::Close() {
    BasePopupGUI::Close();
    if (!isPaused) return;
    isPaused = false;
    foundation::HjEManager::Ins().UnPause();
}

}  // namespace HjExtension::GUI
