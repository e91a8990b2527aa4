#pragma once

#include <string>
#include <string_view>

namespace engine {

// What an animator is playing: the state's name and hash, and how far through its clip it is
// (normalizedTime: 0 at the start, 1 at the end; a loop counts on past 1, 2, ...).
struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0.f;
    float length = 0.f;
    float speed = 1.f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
