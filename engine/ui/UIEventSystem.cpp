/*
 * Turns pointer input into handler calls on UI objects. A raycast over the live root canvases
 * yields a sorted hit list, and the front hit drives hover, press, drag, click and scroll.
 * Handlers are looked up from the hit object towards the root, so a control also answers for its
 * children. State per pointer id lives in two maps: one entry while a pointer is down, and one for
 * what it hovers, which outlasts the release. The frame phases separately place root canvases and
 * rebuild the layout of those that hold layout components.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Collects the enabled components that implement the interface, and nothing for an inactive or
// dying object. The list is complete before any handler is called, so a handler that adds
// components does not disturb the caller's loop.
template <typename Handler>
std::vector<Handler*> HandlersOn(const GameObject& go) {
    std::vector<Handler*> out;
    if (!go.activeInHierarchy() || go.isDestroying()) return out;
    for (const auto& c : go.Components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c.get())) out.push_back(h);
    }
    return out;
}

// The object at or above `start` that handles the event, or null.
template <typename Handler>
GameObject* FindHandler(GameObject* start) {
    // An object whose matching handlers are all disabled is passed over, and the search goes on
    // with its parent.
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
        if (!HandlersOn<Handler>(t->gameObject()).empty()) return &t->gameObject();
    }
    return nullptr;
}

// Calls the handlers on this very object, without looking at its parents. The target is returned
// even if it has no such handler, so a non-null result alone does not prove a call.
template <typename Handler, typename Call>
GameObject* Execute(GameObject* target, Call&& call) {
    if (!target) return nullptr;
    for (Handler* h : HandlersOn<Handler>(*target)) call(*h);
    return target;
}

// Returns the object whose handlers were called, which may be an ancestor of `start`, or null if
// there was none. PointerDown keeps that object as the pressed one.
template <typename Handler, typename Call>
GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
    return Execute<Handler>(FindHandler<Handler>(start), std::forward<Call>(call));
}

// Numbers graphics parent first, then children in order, so a higher number means later in the
// hierarchy. The caller's counter runs on from canvas to canvas, and an inactive object drops out
// with its whole subtree.
void Gather(GameObject& go, int& depth, std::vector<std::pair<Graphic*, int>>& out) {
    if (!go.activeInHierarchy()) return;
    for (Graphic* g : go.GetComponents<Graphic>()) out.emplace_back(g, depth++);
    for (Transform* child : go.transform().Children()) Gather(child->gameObject(), depth, out);
}

}  // namespace

UIEventSystem& UIEventSystem::Get() { return Runtime::Current().Service<UIEventSystem>(); }

std::vector<Canvas*> UIEventSystem::LiveCanvases() const {
    std::vector<Canvas*> live;
    live.reserve(canvases.size());
    for (Canvas* c : canvases) {
        const GameObject& go = c->gameObject();
        if (!go.isDestroying() && go.activeInHierarchy()) live.push_back(c);
    }
    return live;
}

void UIEventSystem::UpdateCanvases() {
    for (Canvas* c : LiveCanvases()) {
        if (c->isRootCanvas()) c->UpdatePlacement();
    }
}

void UIEventSystem::RunPhase(FramePhase phase) {
    if (phase == FramePhase::CanvasPlacement) {
        UpdateCanvases();
        return;
    }
    // A root canvas's walk reaches exactly its enabled layout components on active objects.
    std::vector<const Canvas*> withLayout;
    for (const Component* layout : layouts) {
        const GameObject& go = layout->gameObject();
        if (!layout->enabled() || go.isDestroying() || !go.activeInHierarchy()) continue;
        const Canvas* root = nullptr;
        for (const Transform* t = &go.transform(); t; t = t->parent()) {
            // Each canvas found on the way up replaces the one before, so the topmost one remains
            // and nested canvases count towards their root.
            if (const auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
        }
        if (root && std::find(withLayout.begin(), withLayout.end(), root) == withLayout.end())
            withLayout.push_back(root);
    }
    if (withLayout.empty()) return;
    // Goes through the live list instead of `withLayout`, so roots are rebuilt in the order their
    // canvases joined, each of them once.
    for (Canvas* c : LiveCanvases()) {
        if (std::find(withLayout.begin(), withLayout.end(), c) == withLayout.end()) continue;
        if (c->isRootCanvas() && c->isActiveAndEnabled()) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(c->gameObject()));
        }
    }
}

namespace {
// The enabled raycast filters on the target's object and above it must all accept the point.
bool PassesRaycastFilters(const GameObject& target, Vector2 screen, const Camera* cam) {
    for (ICanvasRaycastFilter* filter : target.GetComponentsInParent<ICanvasRaycastFilter>()) {
        const auto* component = dynamic_cast<const Component*>(filter);
        // A filter that is not a component has no enabled state and therefore always has its say.
        if (component && !component->isActiveAndEnabled()) continue;
        if (!filter->IsRaycastLocationValid(screen, cam)) return false;
    }
    return true;
}
}  // namespace

std::vector<RaycastResult> UIEventSystem::RaycastAll(Vector2 screen) {
    // Places the canvases again first, so that a hit test between frames uses current rectangles
    // and not those of the last placement phase.
    UpdateCanvases();
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (Canvas* root : LiveCanvases()) {
        if (!root->isRootCanvas() || !root->isActiveAndEnabled()) continue;
        std::vector<std::pair<Graphic*, int>> graphics;
        Gather(root->gameObject(), depth, graphics);
        for (auto& [g, order] : graphics) {
            if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
            const Canvas* canvas = g->canvas();
            if (!canvas || !canvas->isActiveAndEnabled()) continue;
            const Camera* cam = canvas->EventCamera();
            // Only an overlay canvas can be hit without a camera; the tests below then receive a
            // null camera.
            if (!cam && !canvas->IsScreenOverlay()) continue;
            if (!CanvasGroup::AllowsRaycasts(g->gameObject())) continue;
            if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), screen, cam))
                continue;
            if (!PassesRaycastFilters(g->gameObject(), screen, cam)) continue;
            RaycastResult r;
            r.gameObject = Ref<GameObject>(&g->gameObject());
            r.graphic = Ref<Graphic>(g);
            // The sorting order comes from the graphic's nearest canvas, while the overlay flag
            // comes from the root, so a nested canvas can reorder its content but stays in its
            // root's group.
            r.sortingOrder = canvas->EffectiveSortingOrder();
            r.depth = order;
            r.overlay = root->renderMode == RenderMode::ScreenSpaceOverlay;
            r.screenPosition = screen;
            hits.push_back(r);
        }
    }
    // The keys apply strictly in turn: an overlay hit with order 0 comes before a camera canvas
    // with order 10, and depth decides only between equal orders.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

bool UIEventSystem::IsPointerOverGameObject(int pointerId) const {
    // Reports what the last press, move or release of this pointer found, without a new raycast.
    const auto it = hovers.find(pointerId);
    return it != hovers.end() && static_cast<bool>(it->second.entered);
}

void UIEventSystem::UpdateHover(int pointerId, const RaycastResult& hit) {
    Hover& hover = hovers[pointerId];
    GameObject* now = hit.gameObject.get();
    // Staying on the same object sends nothing, so enter and exit come only when the hit object
    // changes.
    if (hover.entered.get() == now) return;
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = hit.screenPosition;
    data.pointerCurrentRaycast = hit;
    GameObject* old = hover.entered.get();
    // Recorded before the handlers run, so a pointer event raised from inside one compares against
    // the new object and does not repeat this change.
    hover.entered = Ref<GameObject>(now);
    ExecuteHierarchy<IPointerExitHandler>(old, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    ExecuteHierarchy<IPointerEnterHandler>(now, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void UIEventSystem::PointerDown(int pointerId, Vector2 screen) {
    // A second press without a release first ends the old one at its last position, so its
    // handlers still get their up and end-drag calls.
    if (pointers.count(pointerId)) PointerUp(pointerId, pointers[pointerId].position);
    const auto hits = RaycastAll(screen);
    const RaycastResult hit = hits.empty() ? RaycastResult{} : hits.front();
    UpdateHover(pointerId, hit);

    PointerEventData& data = pointers[pointerId];
    data = PointerEventData{};
    data.pointerId = pointerId;
    data.position = screen;
    data.pressPosition = screen;
    data.eligibleForClick = true;
    data.pointerCurrentRaycast = hit;
    data.pointerPressRaycast = hit;
    data.clickTime = Time::unscaledTime();
    GameObject* target = hit.gameObject.get();
    GameObject* press =
        ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Lets an object that handles only clicks count as pressed; without this, the release would
    // have nothing to match and no click would follow.
    if (!press) press = FindHandler<IPointerClickHandler>(target);
    // A handler may have released or re-pressed this pointer.
    const auto it = pointers.find(pointerId);
    if (it == pointers.end()) return;
    it->second.pointerPress = Ref<GameObject>(press);
    // The drag target is sought separately and may differ from the pressed object: for a button
    // inside a scrolling view, the button is pressed and the view is dragged.
    GameObject* drag = FindHandler<IDragHandler>(target);
    it->second.pointerDrag = Ref<GameObject>(drag);
    // Told at the press, before the threshold: a view still gliding stops under the finger, and a handler
    // may drop the threshold for this press.
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(it->second); });
}

// Moves a held pointer: refreshes position, hit and hover, then starts or continues a drag.
// PointerUp calls it too, so a release counts as a last move.
void UIEventSystem::Track(PointerEventData& data, Vector2 screen) {
    // Must come before the position is overwritten, since it is the step from the last event and
    // not from the press.
    data.delta = screen - data.position;
    data.position = screen;
    const auto hits = RaycastAll(screen);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    UpdateHover(data.pointerId, data.pointerCurrentRaycast);
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        // Measured in a straight line from the press. With the default threshold of 10 and a press
        // at (100, 50), a move to (103, 54) is 5 away and starts nothing; (106, 58) is exactly 10
        // away and starts the drag.
        const bool far = Vector2::Distance(screen, data.pressPosition) >= dragThreshold;
        if (data.useDragThreshold && !far) return;
        ExecuteHierarchy<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // Dragging something else than what was pressed cancels the press, so no click follows.
        if (data.pointerPress && data.pointerPress.get() != drag) {
            // The pressed object gets its up call now, and clearing the reference keeps the
            // release from sending it another.
            Execute<IPointerUpHandler>(data.pointerPress.get(),
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress.reset();
        }
    }
    if (data.delta != Vector2::zero) {
        // The drag target is read again because OnBeginDrag receives the data and may have changed
        // it. The move that starts a drag also delivers its first OnDrag.
        Execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void UIEventSystem::PointerMove(int pointerId, Vector2 screen) {
    const auto it = pointers.find(pointerId);
    // A pointer that is not down only hovers; there is no press to drag from.
    if (it == pointers.end()) {
        const auto hits = RaycastAll(screen);
        UpdateHover(pointerId, hits.empty() ? RaycastResult{} : hits.front());
        return;
    }
    Track(it->second, screen);
}

void UIEventSystem::Scroll(int pointerId, Vector2 screen, Vector2 scrollDelta) {
    const auto hits = RaycastAll(screen);
    // Uses event data of its own, so scrolling changes neither a held press nor the hover.
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = screen;
    data.scrollDelta = scrollDelta;
    if (!hits.empty()) data.pointerCurrentRaycast = hits.front();
    ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get(),
                                     [&](IScrollHandler& h) { h.OnScroll(data); });
}

void UIEventSystem::PointerUp(int pointerId, Vector2 screen) {
    auto it = pointers.find(pointerId);
    if (it == pointers.end()) return;
    // Taken out first, so handlers that press again start a fresh pointer.
    PointerEventData data = it->second;
    pointers.erase(it);
    // Runs the release position through the drag logic first. Letting go of a button 20 pixels
    // from the press inside a draggable view starts the view's drag, which cancels the press, so
    // no click is sent below.
    Track(data, screen);
    GameObject* press = data.pointerPress.get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the nearest click handler under the release to be the pressed object. Pressing
    // a button's label and releasing on its icon still counts, as both lead up to the button.
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.get());
    if (press && press == clickTarget && data.eligibleForClick) {
        data.clickCount += 1;
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // Comes last, so a drag handler hears of the end after the up and any click.
    if (data.dragging) {
        Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
}

}  // namespace engine
