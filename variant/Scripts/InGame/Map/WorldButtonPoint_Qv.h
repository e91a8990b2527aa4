#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "foundation/Packages/Extension/TransformFollower/UIFollowPoint.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerArea_Qv.h"

namespace variant {

// A button that hangs over a point of the world: while the player stands in `area` and the point is
// interactable, a pooled screen button (the follower, a T) stands over it; a tap on it, or E on a
// keyboard, is the point's click, which raises OnClickEvent for the owner to act on. The follower goes
// back to the pool whenever the point is hidden, disabled (a pooled owner recycled) or destroyed, so it
// never follows an object that is off doing something else; the player's next enter shows a fresh one.
template <typename T>
class WorldButtonPoint_Qv : public HjExtension::GUI::UIFollowPoint<T> {
public:
    engine::Ref<PlayerTriggerArea_Qv> area;
    std::function<void()> OnClickEvent;  // owners assign it
    bool interactable = true;
    bool playerInside = false;

    bool Interactable() const { return interactable; }
    // False hides the follower at once; true shows it again while the player is inside, a fresh one
    // even when one is shown.
    void SetInteractable(bool value) {
        interactable = value;
        if (!value) {
            this->DestroyFollower();
        } else if (playerInside) {
            ShowButton();
        }
    }

    // Kinds that extend the click run this first.
    virtual void OnClickUIButton() {
        if (OnClickEvent) OnClickEvent();
    }

    // The follower now shown, or null.
    T* Shown() const { return this->spawnedFollower.get(); }

    void ShowButton() {
        this->RespawnFollower();
        T* follower = this->spawnedFollower.get();
        if (!follower) return;
        engine::Ref<WorldButtonPoint_Qv> self(this);
        follower->OnClick = [self] {
            if (self) self->OnClickUIButton();
        };
    }

protected:
    // Kinds that extend the start-up run this first.
    void Start() override {
        if (!area) {
            engine::Debug::LogWarningFormat("[WorldButton] '{}' has no trigger area; it never shows",
                                            this->gameObject().name());
            return;
        }
        onEnter = area->OnPlayerEnterEvent.Subscribe([this](Player_Qv&) { OnPlayerEnter(); });
        onExit = area->OnPlayerExitEvent.Subscribe([this](Player_Qv&) { OnPlayerExit(); });
    }

    void Update() override {
        if (interactable && playerInside && engine::Input::keyboardPresent() &&
            engine::Input::GetKeyDown(engine::KeyCode::E))
            OnClickUIButton();
    }

    void OnDisable() override {
        playerInside = false;
        this->DestroyFollower();
    }

private:
    void OnPlayerEnter() {
        playerInside = true;
        if (interactable) ShowButton();
    }
    void OnPlayerExit() {
        playerInside = false;
        if (interactable) this->DestroyFollower();
    }

    engine::Subscription onEnter;
    engine::Subscription onExit;
};

}  // namespace variant
