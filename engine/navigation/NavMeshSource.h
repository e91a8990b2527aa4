#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks the static colliders of its object and its children as navigation input: baked walkable where
// they face up (area 0, "Walkable"), or solid but never walkable (area 1, "Not Walkable"). The mesh is
// baked when the scene has loaded (or by NavMesh::BuildNavMesh); later changes wait for the next bake.
class NavMeshSource : public Component {
public:
    int area = 0;

protected:
    void OnEnable() override;
};

}  // namespace engine
