#pragma once

#include <utility>

#include "character_template/Scripts/Ultilities/BoxCastConfig.h"
#include "character_template/Scripts/Ultilities/CastConfig.h"
#include "character_template/Scripts/Ultilities/CastResultData.h"
#include "character_template/Scripts/Ultilities/SphereCastConfig.h"
#include "engine/core/Transform.h"

namespace SimpleCharacter {

// Casts described by the configuration records, relative to a transform. Each returns its own result, so
// two casts in a row never overwrite each other.
class CastExtensionQx {
public:
    static engine::Vector3 GetStartPoint(const engine::Transform& target, engine::Vector3 offset);
    static CastResultData RayCast(const engine::Transform& target, const CastConfig& config);
    static CastResultData SphereCast(const engine::Transform& target, const SphereCastConfig& config);
    static CastResultData BoxCast(const engine::Transform& target, const BoxCastConfig& config);
    static CastResultData BoxCast(const engine::Transform& target, engine::Vector3 direction,
                                  const BoxCastConfig& config);
    // The cast's line: start point and the point `Distance` along its direction.
    static std::pair<engine::Vector3, engine::Vector3> GetLine(const engine::Transform& target,
                                                               const CastConfig& config);
};

}  // namespace SimpleCharacter
