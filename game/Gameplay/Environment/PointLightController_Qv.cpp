/*
 * Ranks a set of point lights by distance to a target and toggles their game objects to match.
 * Start finds the target and turns the whole set off, which agrees with a lightOnList that is
 * still empty. Update lets the timer decide when Refresh runs, and Refresh compares the new choice
 * with lightOnList so that only lights whose state changes are touched.
 */
#include "game/Gameplay/Environment/PointLightController_Qv.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

namespace {
void Switch(const engine::Ref<engine::Light>& light, bool on) {
    if (light) light->gameObject().SetActive(on);
}
}  // namespace

void PointLightController_Qv::Start() {
    const GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins();
    // The gameplay manager's player comes first; the player singleton is the fallback when there
    // is no manager or its reference is empty.
    PlayerBrk_Qv* player = gameplay && gameplay->player ? gameplay->player.get() : PlayerBrk_Qv::Ins();
    if (player) target = engine::Ref<engine::Transform>(&player->transform());
    for (const auto& light : lights) Switch(light, false);
}

void PointLightController_Qv::Update() {
    if (delay.Call()) Refresh();
}

void PointLightController_Qv::Refresh() {
    // Without a target the lights keep their present state.
    if (!target) return;
    const engine::Vector3 from = target->position();
    std::vector<std::pair<float, engine::Ref<engine::Light>>> byDistance;
    byDistance.reserve(lights.size());
    for (const auto& light : lights) {
        if (light)
            byDistance.emplace_back(engine::Vector3::Distance(from, light->transform().position()), light);
    }
    // Lights at equal distance keep their list order, so a tie at the cut-off does not swap them
    // from one refresh to the next.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<engine::Ref<engine::Light>> nearest;
    // A negative limit becomes 0 before the cast, which would otherwise turn it into a huge size.
    // With 12 lights and a limit of 8, count is 8.
    const size_t count = std::min(byDistance.size(), static_cast<size_t>(std::max(0, maxActiveLights)));
    for (size_t i = 0; i < count; ++i) {
        if (byDistance[i].first <= maxDistance) nearest.push_back(byDistance[i].second);
    }
    const auto holds = [](const std::vector<engine::Ref<engine::Light>>& list,
                          const engine::Ref<engine::Light>& l) {
        return std::find(list.begin(), list.end(), l) != list.end();
    };
    for (const auto& light : nearest) {
        if (!holds(lightOnList, light)) Switch(light, true);
    }
    // Needs the previous list, so it must run before the move below replaces it.
    for (const auto& light : lightOnList) {
        if (!holds(nearest, light)) Switch(light, false);
    }
    lightOnList = std::move(nearest);
}

}  // namespace game
