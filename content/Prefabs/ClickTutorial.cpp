/*
 * Registers the default click tutorial builder under the path constant HjEManager holds, so both
 * use one path.
 */
#include "foundation/Packages/Extension/Tutorial/ClickTutorial.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "foundation/Scripts/Common/HjEManager.h"

namespace content {

void RegisterClickTutorialPrefab() {
    RegisterPrefab(foundation::HjEManager::kClickTutorialPath, foundation::ClickTutorial::BuildDefault);
}

}  // namespace content
