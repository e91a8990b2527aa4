#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class SpriteRenderer;
class Transform;

// Fast: the shortest turn to the end rotation. FastBeyond360: the Euler angles blend, so 360 is a full
// turn. The axis-add modes turn by the given Euler angles from the start, in world or local axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };
enum class PathType { Linear, CatmullRom };

// Making tweens. Each starts on the frame's tween pass, on scaled time unless SetUpdate(true); the
// shortcuts take their object as target, so destroying it ends the tween without callbacks.
class Tweens {
public:
    // Generic tweens of a value read by `getter` and written by `setter`.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration);
    // A value from `from` to `to` handed to `onValue` on every update.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    static Sequence CreateSequence();
    // Runs `callback` after `delay` seconds; unscaled unless told otherwise.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

    // Kill or complete every top-level tween with the id or target; return how many.
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int Kill(const Object& target, bool complete = false);
    static int Complete(std::string_view id);
    static int Complete(const Object& target);
    static int KillAll(bool complete = false);
    static bool IsTweening(std::string_view id);
    static bool IsTweening(const Object& target);
    static int ActiveCount();

    // Transforms.
    static Tween Move(Transform& t, Vector3 end, float duration);
    static Tween MoveX(Transform& t, float end, float duration);
    static Tween MoveY(Transform& t, float end, float duration);
    static Tween MoveZ(Transform& t, float end, float duration);
    static Tween LocalMove(Transform& t, Vector3 end, float duration);
    static Tween LocalMoveX(Transform& t, float end, float duration);
    static Tween LocalMoveY(Transform& t, float end, float duration);
    static Tween LocalMoveZ(Transform& t, float end, float duration);
    static Tween Scale(Transform& t, Vector3 end, float duration);
    static Tween Scale(Transform& t, float end, float duration);
    static Tween Rotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& t, Vector3 endEuler, float duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween RotateQuaternion(Transform& t, Quaternion end, float duration);
    static Tween LocalRotateQuaternion(Transform& t, Quaternion end, float duration);
    // Arcs of `power` height, `numJumps` of them, landing on `end`.
    static Tween Jump(Transform& t, Vector3 end, float power, int numJumps, float duration);
    static Tween LocalJump(Transform& t, Vector3 end, float power, int numJumps, float duration);
    // Swings out by `punch` and back, `vibrato` times, returning to the start; elasticity (0..1) scales
    // the swing past the start.
    static Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.f);
    static Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.f);
    static Tween PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.f);
    // Random offsets up to `strength` per axis, fading out, ending on the start.
    static Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10);
    static Tween ShakePosition(Transform& t, float duration, float strength = 1.f, int vibrato = 10);
    static Tween ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10);
    static Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10);
    // Through the waypoints from where the object stands, at even speed along the path.
    static Tween Path(Transform& t, std::vector<Vector3> waypoints, float duration,
                      PathType type = PathType::Linear, int resolution = 10);
    static Tween LocalPath(Transform& t, std::vector<Vector3> waypoints, float duration,
                           PathType type = PathType::Linear, int resolution = 10);

    // UI.
    static Tween AnchorPos(RectTransform& r, Vector2 end, float duration, bool snapping = false);
    static Tween AnchorPosX(RectTransform& r, float end, float duration);
    static Tween AnchorPosY(RectTransform& r, float end, float duration);
    static Tween SizeDelta(RectTransform& r, Vector2 end, float duration);
    static Tween Fade(CanvasGroup& group, float end, float duration);
    static Tween Fade(Graphic& graphic, float end, float duration);
    static Tween ColorTo(Graphic& graphic, Color end, float duration);
    static Tween FillAmount(Image& image, float end, float duration);

    // Renderers.
    static Tween Fade(SpriteRenderer& renderer, float end, float duration);
    static Tween ColorTo(SpriteRenderer& renderer, Color end, float duration);

    // A point on a path through `points` at fraction `t` of its length (shared with path tweens).
    static Vector3 PathPoint(const std::vector<Vector3>& points, PathType type, float t, int resolution = 10);
};

}  // namespace engine
