#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace content {

// Every builder of content registers through these, so the content tests can reach each scene and
// template that the game can load.
void RegisterScene(std::string name, std::function<void()> build);
void RegisterPrefab(std::string path, std::function<void(engine::GameObject&)> build);

const std::vector<std::string>& RegisteredScenes();
const std::vector<std::string>& RegisteredPrefabs();

}  // namespace content
