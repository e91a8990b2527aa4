#include "content/Content.h"

#include "content/Boot/BootScene.h"
#include "content/Scenes/CharacterTemplateDemo.h"
#include "engine/resources/Prefab.h"
#include "foundation/Packages/Extension/Tutorial/ClickTutorial.h"
#include "foundation/Scripts/Extensions/GameExtensions.h"

namespace content {

void RegisterAll() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    foundation::RegisterStartHooks();
    engine::Prefab::Register("Prefabs/ClickTutorial", foundation::ClickTutorial::BuildDefault);
    RegisterBootScene();
    RegisterCharacterTemplateDemoScene();
}

std::vector<std::pair<std::string, std::string>> DescribeRun() { return DescribeBootScene(); }

}  // namespace content
