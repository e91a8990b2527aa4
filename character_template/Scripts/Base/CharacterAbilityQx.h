#pragma once

#include <string_view>

#include "character_template/Scripts/Base/AbilityGroupNameQx.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace SimpleCharacter {

class SimpleCharacterControllerQx;

// One step of a character's ability pipeline. The controller runs the abilities of its object in component
// order every frame; an ability of a group that reports IsLock after its Process hides the later abilities
// of that group for the rest of the frame.
class CharacterAbilityQx : public engine::Component {
public:
    engine::Ref<SimpleCharacterControllerQx> controller;

    virtual std::string_view GroupID() const { return AbilityGroupNameQx::None; }
    virtual bool IsLock() const = 0;
    virtual void Process() = 0;
    virtual void Init() {}
    bool UseGroup() const { return !GroupID().empty(); }

protected:
    void Awake() override;
};

}  // namespace SimpleCharacter
