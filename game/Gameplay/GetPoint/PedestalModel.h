#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Prefab.h"

namespace game {

// An instance of `templ` under `parent`, reset to the parent's origin at scale 1; null without a template.
engine::GameObject* PlaceResetModel(const engine::Prefab& templ, engine::Transform& parent);

}  // namespace game
