#include "content/Content.h"

#include "content/Boot/BootScene.h"

namespace content {

void RegisterAll() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterBootScene();
}

std::vector<std::pair<std::string, std::string>> DescribeRun() { return DescribeBootScene(); }

}  // namespace content
