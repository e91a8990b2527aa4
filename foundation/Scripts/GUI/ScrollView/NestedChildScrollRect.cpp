/*
 * Shares drags between this scroll view and the nearest one above it. The choice is made once, in
 * OnBeginDrag, and held in _draggingParent, so the later moves and the end of the drag follow the
 * same view even if the pointer changes direction.
 */
#include "foundation/Scripts/GUI/ScrollView/NestedChildScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Extension::GUI {

void NestedChildScrollRect::Awake() {
    engine::ScrollRect::Awake();
    // The search starts at the parent object, so it cannot return this scroll view itself.
    engine::Transform* parent = transform().parent();
    _parentScroll = engine::Ref<engine::ScrollRect>(
        parent ? parent->gameObject().GetComponentInParent<engine::ScrollRect>(true) : nullptr);
}

// For a parent that scrolls only horizontally, a delta of (8, 3) goes to the parent while (3, 8)
// and an exact diagonal stay here. A parent with both directions on, or both off, gets every drag;
// with no parent the drag stays here.
bool NestedChildScrollRect::IsPotentialParentDrag(engine::Vector2 inputDelta) const {
    const engine::ScrollRect* parent = _parentScroll.get();
    if (!parent) return false;
    const float dx = std::fabs(inputDelta.x);
    const float dy = std::fabs(inputDelta.y);
    if (parent->horizontal && !parent->vertical) return dx > dy;
    if (!parent->horizontal && parent->vertical) return dx < dy;
    return true;
}

void NestedChildScrollRect::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnInitializePotentialDrag(eventData);
    // Which of the two the drag will move is not known yet.
    if (_parentScroll) _parentScroll->OnInitializePotentialDrag(eventData);
}

void NestedChildScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    if (IsPotentialParentDrag(eventData.delta)) {
        // Needs no null check: the test above is true only when there is a parent.
        _parentScroll->OnBeginDrag(eventData);
        _draggingParent = true;
    } else {
        engine::ScrollRect::OnBeginDrag(eventData);
    }
}

void NestedChildScrollRect::OnDrag(engine::PointerEventData& eventData) {
    if (_draggingParent && _parentScroll) {
        _parentScroll->OnDrag(eventData);
    } else {
        engine::ScrollRect::OnDrag(eventData);
    }
}

void NestedChildScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnEndDrag(eventData);
    if (_parentScroll && _draggingParent) {
        // OnBeginDrag only ever sets this flag, so clearing it here is what lets the next drag
        // stay with the child.
        _draggingParent = false;
        _parentScroll->OnEndDrag(eventData);
    }
}

}  // namespace Extension::GUI
