/*
 * Move starts a coroutine that waits, builds the path and starts an endless tween along it. The
 * tween's waypoint callback picks a facing and stores it in targetQ, and Update turns the object
 * towards that a little each frame. Position and rotation are thus driven separately, and path
 * must stay as built while the tween reports indices into it.
 */
#include "variant/Scripts/InGame/Map/MoveObject_Qv.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace variant {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr int kPathResolution = 10;
}

void MoveObject_Qv::Move() { StartCoroutine(IEMove()); }

void MoveObject_Qv::Update() {
    if (!lookAtTarget) return;
    // The factor is a share of the turn still left, so the turn slows as it nears the target:
    // speed 5 at a 0.02 s frame covers a tenth of it.
    transform().SetRotation(
        Quaternion::Lerp(transform().rotation(), targetQ, rotationSpeed * engine::Time::deltaTime()));
}

std::vector<Vector3> MoveObject_Qv::BuildPath() const {
    std::vector<Vector3> out;
    for (const auto& point : points) {
        if (point) out.push_back(point->position());
    }
    // Closing comes before reversing, so the path still begins and ends at the first point: A, B,
    // C becomes A, B, C, A and then A, C, B, A.
    if (closedPath && !out.empty()) out.push_back(out.front());
    if (reversePath) std::reverse(out.begin(), out.end());
    return out;
}

engine::Routine MoveObject_Qv::IEMove() {
    co_await engine::WaitSeconds(timeDelay);
    // Positions are read once, after the delay; points that move later do not change a running
    // path.
    path = BuildPath();
    // The start stands on the first point and the facing reads a neighbour: one point is no path.
    if (path.size() < 2) {
        if (!warnedShortPath) {
            warnedShortPath = true;
            engine::Debug::LogWarningFormat(
                "[MoveObject] '{}' has a path of {} point(s); it stays where it is", name(), path.size());
        }
        co_return;
    }
    transform().SetPosition(path.front());
    // A repeated Move would otherwise leave two tweens pulling at the same transform.
    tween.Kill();
    // The tween starts where the object stands, so its waypoint numbers are the path's own.
    tween = engine::Tweens::Path(transform(), std::vector<Vector3>(path.begin() + 1, path.end()), timeMove,
                                 engine::PathType::Linear, kPathResolution)
                .SetEase(ease)
                .SetLoops(-1, loopType)
                .SetSpeedBased(baseSpeed)
                .OnWaypointChange([this](int index) { OnWaypoint(index); });
}

void MoveObject_Qv::OnWaypoint(int index) {
    if (lookAtTarget) {
        const int count = static_cast<int>(path.size());
        // The ends of the path flip the direction. With four points, index 3 sets tempDir and
        // faces point 2, index 2 then faces 1, and index 0 clears it and faces 1.
        if (index + 1 == count) tempDir = true;
        if (index == 0) tempDir = false;
        const int neighbour = tempDir ? index - 1 : index + 1;
        if (index >= 0 && index < count && neighbour >= 0 && neighbour < count)
            targetQ = GetLookRotation(path[static_cast<size_t>(index)], path[static_cast<size_t>(neighbour)]);
    }
    if (useDebug) engine::Debug::LogFormat("Index: {}", index);
}

Quaternion MoveObject_Qv::GetLookRotation(Vector3 start, Vector3 target) {
    return Quaternion::LookRotation(Vector3(target.x - start.x, 0.f, target.z - start.z));
}

}  // namespace variant
