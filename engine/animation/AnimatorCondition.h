#pragma once

#include <string>

namespace engine {

class DataReader;

// If / IfNot test a bool or a trigger; Greater / Less compare a float or an int with the threshold;
// Equals / NotEqual compare an int.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.f;

    void Deserialize(const DataReader& reader);
};

}  // namespace engine
