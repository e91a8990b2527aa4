#pragma once

namespace engine {
class CharacterController;
}

namespace SimpleCharacter {

// A scene component that the trigger dispatcher of a character tells when the character's overlap
// ends (once, also when the touched collider is disabled).
class ICharacterExitTriggerQx {
public:
    virtual ~ICharacterExitTriggerQx() = default;
    virtual void OnCharacterExit(engine::CharacterController& character) = 0;
};

}  // namespace SimpleCharacter
