#include "content/Content.h"

#include "content/Boot/BootScene.h"
#include "foundation/Scripts/Extensions/GameExtensions.h"

namespace content {

void RegisterAll() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    foundation::RegisterStartHooks();
    RegisterBootScene();
}

std::vector<std::pair<std::string, std::string>> DescribeRun() { return DescribeBootScene(); }

}  // namespace content
