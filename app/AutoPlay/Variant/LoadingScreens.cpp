/*
 * Stops the pilot and returns true while either loading screen shows; with neither up it leaves
 * the pilot alone and returns false.
 */
#include "app/AutoPlay/Variant/LoadingScreens.h"

#include "app/AutoPlay/Reading.h"
#include "publisher/GUI/LoadingGUI.h"
#include "variant/Scripts/GUI/LoadWorldGUI_Qv.h"

namespace app::variant {

bool LoadingScreens::Act(Pilot& pilot) {
    Sight& sight = pilot.sight();
    if (!Showing(FindScreen<publisher::LoadingGUI>(sight)) &&
        !Showing(FindScreen<::variant::LoadWorldGUI_Qv>(sight)))
        return false;
    pilot.Stop();
    return true;
}

}  // namespace app::variant
