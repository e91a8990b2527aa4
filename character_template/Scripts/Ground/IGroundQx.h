#pragma once

namespace SimpleCharacter {

class SimpleCharacterControllerQx;

// Ground with behaviour of its own (a bounce pad): told when a character lands on it and every frame one
// stands on it; it may keep the landing from being announced.
class IGroundQx {
public:
    virtual ~IGroundQx() = default;
    virtual void OnCharacterLanded(SimpleCharacterControllerQx& controller) = 0;
    virtual void OnCharacterStanding(SimpleCharacterControllerQx& controller) = 0;
    virtual bool IsSkipCharacterLanded(SimpleCharacterControllerQx& controller) = 0;
};

}  // namespace SimpleCharacter
