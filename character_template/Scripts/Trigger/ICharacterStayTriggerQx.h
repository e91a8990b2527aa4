#pragma once

namespace engine {
class CharacterController;
}

namespace SimpleCharacter {

// A scene component that the trigger dispatcher of a character tells when the character's overlap
// goes on (every pass, also the first).
class ICharacterStayTriggerQx {
public:
    virtual ~ICharacterStayTriggerQx() = default;
    virtual void OnCharacterStay(engine::CharacterController& character) = 0;
};

}  // namespace SimpleCharacter
