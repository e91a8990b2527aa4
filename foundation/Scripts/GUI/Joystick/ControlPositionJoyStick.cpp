/*
 * Turns touches and the move action into one movement vector per frame. A press first moves the
 * joystick under the finger; it and the later drag and release events are then passed on to the
 * joystick, whose values Update reads when the action is idle. Awake calls SetMainJoyStick, which
 * looks up the rectangles, canvas and camera that the placing needs. Focus changes, pausing and
 * disabling end the touch with a blank release event.
 */
#include "foundation/Scripts/GUI/Joystick/ControlPositionJoyStick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"

namespace foundation {

void ControlPositionJoyStick::Awake() {
    JoyStickParent = &engine::RectTransform::Of(gameObject());
    SetMainJoyStick(mJoyStick.get());
    moveInput = engine::Input::FindAction("Move");
}

void ControlPositionJoyStick::SetMainJoyStick(engine::Joystick* joystick) {
    // The old stick's events are dropped first, so a replaced stick no longer triggers the
    // callbacks.
    upSubscription.Unsubscribe();
    downSubscription.Unsubscribe();
    dragSubscription.Unsubscribe();
    mJoyStick = joystick;
    JoyStickRect = joystick ? &engine::RectTransform::Of(joystick->gameObject()) : nullptr;
    mCamera = engine::Camera::main();
    eventSystem = &engine::UIEventSystem::Get();
    mCanvas = GetComponentInParent<engine::Canvas>(true);
    mCanvasRect = mCanvas ? &engine::RectTransform::Of(mCanvas->gameObject()) : nullptr;
    if (joystick) {
        upSubscription = joystick->onPointerUp.Subscribe([this] { OnPointerUpCallback(); });
        downSubscription = joystick->onPointerDown.Subscribe([this] { OnPointerDownCallback(); });
        dragSubscription = joystick->onDrag.Subscribe([this] { OnDragCallback(); });
    }
    // Init runs for a null stick as well, once the references and subscriptions are in place but
    // before the stick's own SetUp.
    Init();
    if (joystick) joystick->SetUp();
    ShowByUse();
}

void ControlPositionJoyStick::ShowByUse() {
    // With disableWhenNotUse set, the stick is hidden here and shown again by the next press.
    if (mJoyStick) mJoyStick->gameObject().SetActive(!disableWhenNotUse);
}

engine::Vector2 ControlPositionJoyStick::GetAnchorPos(const engine::RectTransform& UIElementParent,
                                                      engine::Vector2 screenPos) const {
    // The root canvas decides the render mode, and a missing canvas is treated as an overlay.
    const bool overlay =
        !mCanvas || mCanvas->rootCanvas().renderMode == engine::RenderMode::ScreenSpaceOverlay;
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        UIElementParent, screenPos, overlay ? nullptr : mCamera.get(), local);
    return local;
}

void ControlPositionJoyStick::Update() {
    engine::Vector2 move = moveInput ? moveInput->ReadValue<engine::Vector2>() : engine::Vector2::zero;
    // Leaves a length of 1 or 0: keys giving (1, 1) become about (0.707, 0.707), and the length
    // check avoids dividing by zero.
    move = move.magnitude() > 0.00001f ? move / move.magnitude() : engine::Vector2::zero;
    // Keys or a gamepad win over the on-screen stick.
    if (move.sqrMagnitude() < 0.1f) {
        // Reached when the action is idle, since a live one has a squared length of about 1. The
        // stick's values are not normalised, so a half tilt stays a half.
        move = mJoyStick ? engine::Vector2(mJoyStick->Horizontal(), mJoyStick->Vertical())
                         : engine::Vector2::zero;
    }
    OnChangeMoveInput.Invoke(move);
}

void ControlPositionJoyStick::OnPointerDown(engine::PointerEventData& eventData) {
    OnStartTouch.Invoke();
    if (JoyStickRect && JoyStickParent) {
        // Under the finger, whatever the stick's anchors.
        const engine::Vector2 at =
            GetAnchorPos(*JoyStickParent, eventData.pointerCurrentRaycast.screenPosition);
        // Only x and y follow the finger; the stick keeps its depth.
        const engine::Vector3 z = JoyStickRect->transform().localPosition();
        JoyStickRect->transform().SetLocalPosition({at.x, at.y, z.z});
    }
    if (mJoyStick) {
        // Passed on after the move, so that the stick handles the press at its new place.
        mJoyStick->OnPointerDown(eventData);
        mJoyStick->gameObject().SetActive(true);
    }
    if (tutorial) tutorial->SetActive(false);
}

void ControlPositionJoyStick::OnDrag(engine::PointerEventData& eventData) {
    if (mJoyStick) mJoyStick->OnDrag(eventData);
}

void ControlPositionJoyStick::OnPointerUp(engine::PointerEventData& eventData) {
    if (mJoyStick) mJoyStick->OnPointerUp(eventData);
    ShowByUse();
}

void ControlPositionJoyStick::Release() {
    engine::PointerEventData fresh;
    OnPointerUp(fresh);
}

void ControlPositionJoyStick::OnDisable() {
    if (!mJoyStick) return;
    engine::PointerEventData fresh;
    mJoyStick->OnPointerUp(fresh);
    ShowByUse();
}

// The flag is ignored, so gaining focus releases the stick just as losing it does.
void ControlPositionJoyStick::OnApplicationFocus(bool /*focused*/) { Release(); }
void ControlPositionJoyStick::OnApplicationPause(bool /*paused*/) { Release(); }

}  // namespace foundation
