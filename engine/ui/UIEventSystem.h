#pragma once

#include <map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;
class GameObject;

// Routes pointers to the UI: each press, move, release and wheel turn is delivered at once to the
// top-most raycast target under the screen point (overlay canvases above the others, then higher sorting
// order, then later in the hierarchy). Nothing here reads a clock that time scale stops, so the UI answers
// while the game is paused. Also keeps root canvases placed for the screen and lays out the UI after
// LateUpdate.
class UIEventSystem : public RuntimeService {
public:
    static UIEventSystem& Get();

    float dragThreshold = 10.f;  // pixels a pressed pointer moves before a drag begins

    void PointerDown(int pointerId, Vector2 screenPosition);
    void PointerMove(int pointerId, Vector2 screenPosition);
    void PointerUp(int pointerId, Vector2 screenPosition);
    // A wheel or two-finger scroll over the point, sent to the scroll handler under it.
    void Scroll(int pointerId, Vector2 screenPosition, Vector2 scrollDelta);
    // Top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
    bool IsPointerOverUI(Vector2 screenPosition) { return !RaycastAll(screenPosition).empty(); }
    bool IsPointerDown(int pointerId) const { return pointers.count(pointerId) > 0; }
    bool IsPointerOverGameObject(int pointerId) const;

    std::vector<FramePhase> Phases() const override {
        return {FramePhase::CanvasPlacement, FramePhase::Layout};
    }
    void RunPhase(FramePhase phase) override;

    // Canvases join as they wake and leave as they go, so a frame never searches the scene for them.
    void AddCanvas(Canvas& canvas) { canvases.push_back(&canvas); }
    void RemoveCanvas(const Canvas& canvas) { std::erase(canvases, &canvas); }
    // Layout groups and size fitters join the same way, so that the layout pass walks only the UI trees
    // that hold one.
    void AddLayoutComponent(Component& layout) { layouts.push_back(&layout); }
    void RemoveLayoutComponent(const Component& layout) { std::erase(layouts, &layout); }

private:
    struct Hover {
        Ref<GameObject> entered;
        Vector2 position;
    };
    void UpdateCanvases();
    // The canvases of live, active objects, in the order they woke.
    std::vector<Canvas*> LiveCanvases() const;
    void Track(PointerEventData& data, Vector2 position);
    void UpdateHover(int pointerId, const RaycastResult& hit);
    std::map<int, PointerEventData> pointers;
    std::map<int, Hover> hovers;
    std::vector<Canvas*> canvases;
    std::vector<Component*> layouts;
};

}  // namespace engine
