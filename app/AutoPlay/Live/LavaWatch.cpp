/*
 * Tells whether lava threatens and where it lies. Danger comes from the HUD's warning line or an
 * active zone; the geometry comes from the zones' boxes as flat x/z rectangles. Both are worked
 * out once per frame and cached, and the course checks and Waypoint build on them.
 */
#include "app/AutoPlay/Live/LavaWatch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "app/AutoPlay/Reading.h"
#include "app/AutoPlay/Sight.h"
#include "engine/physics/BoxCollider.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/Lava/LavaManager_Qv.h"

namespace app::live {
namespace {
constexpr int kLeaveAt = 3;  // seconds of countdown left when the lava's course is left
}  // namespace

bool LavaWatch::Danger(Sight& sight) {
    if (sight.Frame() == dangerFrame) return danger;
    dangerFrame = sight.Frame();
    danger = SeesDanger(sight);
    return danger;
}

bool LavaWatch::SeesDanger(Sight& sight) {
    const auto* hud = FindScreen<game::PlayGUIBrk_Qv>(sight);
    if (Showing(hud) && hud->lavaWarningText && Showing(hud->lavaWarningText.get())) {
        const std::string_view line = hud->lavaWarningText->text;
        // The number after this prefix decides: "Lava will rise in 3" counts as danger, 10 does
        // not yet. A tail without a number reads as 0 and counts.
        constexpr std::string_view kComing = "Lava will rise in ";
        // The first seconds of the countdown leave time enough to finish a step on the field.
        if (line.starts_with(kComing) && std::atoi(line.substr(kComing.size()).data()) <= kLeaveAt)
            return true;
        if (line.starts_with("Lava rising")) return true;
    }
    // The line goes before the lava has fallen: the lava itself is in sight.
    const auto* lava = game::LavaManager_Qv::Ins();
    if (!lava) return false;
    return std::any_of(lava->lavaZones.begin(), lava->lavaZones.end(),
                       [](const auto& zone) { return zone && zone->gameObject().activeInHierarchy(); });
}

bool LavaWatch::OnCourse(Sight& sight, const engine::Vector3& from, const engine::Vector3& to) {
    // Without danger every course is clear, whatever the areas say. The end is held to the full
    // margin, the way there to half of it.
    return Danger(sight) && (InLava(sight, to, kMargin) || CrossesLava(sight, from, to));
}

const std::vector<LavaWatch::Area>& LavaWatch::Areas(Sight& sight) {
    if (sight.Frame() == areasFrame) return areas;
    areasFrame = sight.Frame();
    areas.clear();
    const auto* lava = game::LavaManager_Qv::Ins();
    if (!lava) return areas;
    // Inactive zones are included, so the course is known while only the warning line shows. A
    // zone at x 10 whose box is 4 wide spans 8 to 12.
    for (const auto& zone : lava->lavaZones) {
        if (!zone) continue;
        const auto* box = zone->GetComponent<engine::BoxCollider>();
        if (!box) continue;
        const engine::Vector3 c = zone->transform().position();
        const engine::Vector3 half = box->size() * 0.5f;
        areas.push_back({c.x - half.x, c.x + half.x, c.z - half.z, c.z + half.z});
    }
    return areas;
}

bool LavaWatch::InLava(Sight& sight, const engine::Vector3& at, float margin) {
    for (const Area& a : Areas(sight)) {
        if (at.x > a.minX - margin && at.x < a.maxX + margin && at.z > a.minZ - margin &&
            at.z < a.maxZ + margin)
            return true;
    }
    return false;
}

bool LavaWatch::CrossesLava(Sight& sight, const engine::Vector3& from, const engine::Vector3& to) {
    constexpr int kSamples = 24;
    // Starts at 1, so his present position is not tested but the end is; a 48 m walk is sampled
    // every 2 m.
    for (int i = 1; i <= kSamples; ++i) {
        const float t = static_cast<float>(i) / kSamples;
        if (InLava(sight, from + (to - from) * t, kMargin * 0.5f)) return true;
    }
    return false;
}

// Round the lava: along the player's own line to beyond its far side toward the goal.
engine::Vector3 LavaWatch::Waypoint(Sight& sight, const engine::Vector3& at, const engine::Vector3& goal) {
    // The reference stays good through the InLava calls below: within one frame Areas returns the
    // cached list without rebuilding it.
    const auto& known = Areas(sight);
    for (const Area& a : known) {
        if (!(at.x > a.minX - kMargin && at.x < a.maxX + kMargin && at.z > a.minZ - kMargin &&
              at.z < a.maxZ + kMargin))
            continue;
        const engine::Vector3 exits[] = {{a.minX - 2.f * kMargin, at.y, at.z},
                                         {a.maxX + 2.f * kMargin, at.y, at.z},
                                         {at.x, at.y, a.minZ - 2.f * kMargin},
                                         {at.x, at.y, a.maxZ + 2.f * kMargin}};
        const engine::Vector3* best = nullptr;
        float bestCost = std::numeric_limits<float>::max();
        for (const auto& exit : exits) {
            // An exit that lands in lava is a last resort: 3 m away it costs 103 and loses to a
            // dry one at 8 m. If all four are wet the cheapest still wins, so best is not null.
            const float cost = Flat(at, exit) + (InLava(sight, exit, kMargin) ? 100.f : 0.f);
            if (cost < bestCost) {
                bestCost = cost;
                best = &exit;
            }
        }
        return *best;
    }
    float farZ = 0.f;
    // Absolute values give one distance that clears the areas on both sides of zero: edges at -12
    // and 20 give 20, so a goal at negative z leads to two margins beyond -20.
    for (const Area& a : known) farZ = std::max({farZ, std::abs(a.minZ), std::abs(a.maxZ)});
    const float side = goal.z >= 0.f ? 1.f : -1.f;
    return {at.x, at.y, side * (farZ + 2.f * kMargin)};
}

}  // namespace app::live
