#pragma once

#include <string>

namespace engine {

class DataReader;

// A call authored at a time of a clip: the animator sends `functionName` with `stringParameter` to the
// components of its object when playback passes `time` (seconds into the clip).
struct AnimationEvent {
    float time = 0.f;
    std::string functionName;
    std::string stringParameter;

    void Deserialize(const DataReader& reader);
};

}  // namespace engine
