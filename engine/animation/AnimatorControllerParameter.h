#pragma once

#include <string>

namespace engine {

class DataReader;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// A parameter of a controller and its starting value.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;

    int nameHash() const;
    void Deserialize(const DataReader& reader);
};

}  // namespace engine
