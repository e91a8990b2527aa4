#pragma once

#include <vector>

namespace engine {

// One key of a curve: the value at `time` and the slopes on either side of it.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};

// A float -> float curve through keys in time order, cubic Hermite between neighbours. Before the first
// key and after the last one it holds their values; a curve without keys is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two keys (their tangents are the line's slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    // Inserts the key in time order and returns its index; a key at an existing time replaces it.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.f, 0.f}); }
    const std::vector<Keyframe>& keys() const { return keyframes; }
    int length() const { return static_cast<int>(keyframes.size()); }

private:
    std::vector<Keyframe> keyframes;
};

}  // namespace engine
