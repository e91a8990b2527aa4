/*
 * Shows the medium rectangle when the popup opens and hides it on closing; without an ad manager
 * the popup works alone.
 */
#include "publisher/GUI/ShowMrecGUI.h"

#include "engine/core/Debug.h"
#include "publisher/Ads/AdManager.h"

namespace publisher {
namespace {
AdManager* Ads() {
    AdManager* ads = AdManager::Ins();
    // Static, so the warning is logged once, however many popups ask.
    static bool warned = false;
    if (!ads && !warned)
        engine::Debug::LogWarning("[Ad Manager] No ad service: popups open without the MREC");
    warned = warned || !ads;
    return ads;
}
}  // namespace

void ShowMrecGUI::Open() {
    BasePauseGUI::Open();
    if (AdManager* ads = Ads()) {
        ads->ShowMREC();
        ads->SetMrecPlacement(Location());
    }
}

void ShowMrecGUI::Close() {
    BasePauseGUI::Close();
    if (AdManager* ads = Ads()) ads->HideMREC();
}

}  // namespace publisher
