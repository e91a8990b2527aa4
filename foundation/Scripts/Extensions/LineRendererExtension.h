/*
 * Two interchangeable ways to read a line renderer's points: both pass on what GetPositions
 * returns, as a vector the caller owns.
 */
#pragma once

#include <vector>

#include "engine/render/LineRenderer.h"

namespace HjExtension {

struct LineRendererExtension {
    static std::vector<engine::Vector3> GetPoints(const engine::LineRenderer& line) {
        return line.GetPositions();
    }
    static std::vector<engine::Vector3> ListPosition(const engine::LineRenderer& line) {
        return line.GetPositions();
    }
};

}  // namespace HjExtension
