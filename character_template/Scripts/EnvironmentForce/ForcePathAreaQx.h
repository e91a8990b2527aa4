#pragma once

#include <vector>

#include "character_template/Scripts/EnvironmentForce/EnvironmentForceQx.h"
#include "engine/math/Color.h"

namespace SimpleCharacter {

// Pushes along a path of world points: along the segment that starts at the point nearest the character,
// and along the last segment beyond the end. A path of fewer than two points pushes nowhere.
class ForcePathAreaQx : public EnvironmentForceQx {
public:
    engine::Color gizmosColor = engine::Color::white;
    float gizmosSize = 0.2f;
    bool drawGizmos = false;
    bool reverse = false;
    std::vector<engine::Vector3> path;

    engine::Vector3 GetForceDirection(engine::Vector3 characterPosition) const override;

private:
    mutable bool warnedShortPath = false;
};

}  // namespace SimpleCharacter
