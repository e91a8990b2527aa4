#pragma once

namespace content {

// One register function a template, each in content/Prefabs/<resource path>.cpp.
void RegisterClickTutorialPrefab();

}  // namespace content
