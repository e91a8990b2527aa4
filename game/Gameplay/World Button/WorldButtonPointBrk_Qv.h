#pragma once

#include <functional>

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "character_template/Scripts/Trigger/ICharacterExitTriggerQx.h"
#include "engine/core/Ref.h"
#include "engine/core/WeakBind.h"
#include "foundation/Packages/Extension/TransformFollower/UIFollowPoint.h"
#include "game/Gameplay/World Button/FollowTransformButtonBrk_Qv.h"
#include "game/Gameplay/World Button/IClicktable.h"

namespace game {

// A world button: its follower is shown while a character stands in the point's volume and the point is
// interactable. A tap, a full fill bar and the action key all end in OnClickUIButton.
template <typename T>
class WorldButtonPointBrk_Qv : public HjExtension::GUI::UIFollowPoint<T>,
                               public IClicktable,
                               public SimpleCharacter::ICharacterEnterTriggerQx,
                               public SimpleCharacter::ICharacterExitTriggerQx {
public:
    std::function<void()> OnClickEvent;
    bool interactable = true;
    bool playerInside = false;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) {
        interactable = value;
        if (!value) {
            this->DestroyFollower();
        } else if (playerInside) {
            ShowButton();
        }
    }

    // Subclasses run this first, then their own step.
    void OnClickUIButton() override {
        if (OnClickEvent) OnClickEvent();
    }
    bool Clictable() override { return interactable; }

    // Any character counts, whoever it is.
    void OnCharacterEnter(engine::CharacterController& /*character*/) override {
        playerInside = true;
        if (interactable) ShowButton();
    }
    void OnCharacterExit(engine::CharacterController& /*character*/) override {
        playerInside = false;
        if (interactable) this->DestroyFollower();
    }

    // The follower now shown, or null.
    T* Shown() const { return this->spawnedFollower.get(); }

protected:
    // Showing again replaces the follower with a fresh one.
    void ShowButton() {
        this->RespawnFollower();
        if (T* follower = this->spawnedFollower.get()) {
            follower->OnClick = engine::WeakBind(this, &WorldButtonPointBrk_Qv::OnClickUIButton);
        }
    }
};

}  // namespace game
