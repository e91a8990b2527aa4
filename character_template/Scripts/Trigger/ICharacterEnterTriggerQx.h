#pragma once

namespace engine {
class CharacterController;
}

namespace SimpleCharacter {

// A scene component that the trigger dispatcher of a character tells when the character's overlap
// begins (once per continuous overlap).
class ICharacterEnterTriggerQx {
public:
    virtual ~ICharacterEnterTriggerQx() = default;
    virtual void OnCharacterEnter(engine::CharacterController& character) = 0;
};

}  // namespace SimpleCharacter
