#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/input/Joystick.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

namespace foundation {

// The HUD's touch area for movement: a finger going down places the on-screen joystick under it, and
// every frame the movement is published: the "Move" action (normalised) when it is in use, else the
// joystick's own values. The host needs a raycast target graphic on its object to receive pointers.
class ControlPositionJoyStick : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IDragHandler,
                                public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Joystick> mJoyStick;
    bool disableWhenNotUse = false;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::RectTransform> JoyStickParent;
    engine::Ref<engine::RectTransform> JoyStickRect;
    engine::UIEventSystem* eventSystem = nullptr;
    engine::Ref<engine::Canvas> mCanvas;
    engine::Ref<engine::RectTransform> mCanvasRect;
    engine::Ref<engine::Camera> mCamera;
    engine::InputAction* moveInput = nullptr;

    static inline engine::Event<engine::Vector2> OnChangeMoveInput;
    static inline engine::Event<> OnStartTouch;

    void SetMainJoyStick(engine::Joystick* joystick);
    // The screen point in the local space of `UIElementParent` (no camera for an overlay canvas).
    engine::Vector2 GetAnchorPos(const engine::RectTransform& UIElementParent,
                                 engine::Vector2 screenPos) const;

    virtual void Init() {}
    virtual void OnPointerUpCallback() {}
    virtual void OnPointerDownCallback() {}
    virtual void OnDragCallback() {}
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowByUse();
    void Release();
    engine::Subscription upSubscription;
    engine::Subscription downSubscription;
    engine::Subscription dragSubscription;
};

}  // namespace foundation
