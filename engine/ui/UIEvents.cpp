/*
 * Gives callers static functions that forward to the current UIEventSystem, so they need not fetch
 * it themselves.
 */
#include "engine/ui/UIEvents.h"

#include "engine/ui/UIEventSystem.h"

namespace engine {

void UIEvents::PointerDown(int pointerId, Vector2 p) { UIEventSystem::Get().PointerDown(pointerId, p); }
void UIEvents::PointerMove(int pointerId, Vector2 p) { UIEventSystem::Get().PointerMove(pointerId, p); }
void UIEvents::PointerUp(int pointerId, Vector2 p) { UIEventSystem::Get().PointerUp(pointerId, p); }
void UIEvents::Scroll(Vector2 p, Vector2 scrollDelta, int pointerId) {
    UIEventSystem::Get().Scroll(pointerId, p, scrollDelta);
}

// The release reuses the press point, so it finds the same object again unless a press handler has
// changed the UI in between.
void UIEvents::Click(Vector2 p, int pointerId) {
    PointerDown(pointerId, p);
    PointerUp(pointerId, p);
}

std::vector<RaycastResult> UIEvents::RaycastAll(Vector2 p) { return UIEventSystem::Get().RaycastAll(p); }
bool UIEvents::IsPointerOverUI(Vector2 p) { return UIEventSystem::Get().IsPointerOverUI(p); }

}  // namespace engine
