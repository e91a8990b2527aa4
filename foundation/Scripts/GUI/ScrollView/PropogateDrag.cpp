/*
 * Routes pointer events from one element to a horizontal or a vertical scroll view. Start
 * registers a handler for each event kind on the object's event trigger; OnBeginDrag then picks
 * the direction and stores it in isDragHorizontal, which the other handlers read until the next
 * drag begins. On the horizontal side the pager is told as well as its scroll view, since the
 * pager does the snapping. Each target is optional and is skipped when unset.
 */
#include "foundation/Scripts/GUI/ScrollView/PropogateDrag.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"

namespace HjExtension::GUI {

void PropogateDrag::Start() {
    auto* trigger = gameObject().GetComponent<engine::EventTrigger>();
    // An existing trigger is reused and its entries are kept; ours are appended after them.
    if (!trigger) trigger = &gameObject().AddComponent<engine::EventTrigger>();
    using Type = engine::EventTriggerType;
    using Handler = void (PropogateDrag::*)(engine::PointerEventData&);
    // The trigger may outlive this component on the object, so each entry checks we are still there.
    const auto add = [&](Type type, Handler handler) {
        engine::EventTrigger::Entry entry;
        entry.eventID = type;
        entry.callback.AddListener(
            [self = engine::Ref<PropogateDrag>(this), handler](engine::PointerEventData& e) {
                if (self) (self.get()->*handler)(e);
            });
        trigger->triggers.push_back(std::move(entry));
    };
    add(Type::BeginDrag, &PropogateDrag::OnBeginDrag);
    add(Type::Drag, &PropogateDrag::OnDrag);
    add(Type::EndDrag, &PropogateDrag::OnEndDrag);
    add(Type::InitializePotentialDrag, &PropogateDrag::OnInitializePotentialDrag);
    add(Type::Scroll, &PropogateDrag::OnScroll);
    add(Type::PointerDown, &PropogateDrag::OnPointerDown);
}

void PropogateDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    // The signs do not matter: a delta of (-6, 4) is horizontal. An equal split, such as (5, 5),
    // counts as vertical.
    if (std::fabs(eventData.delta.x) > std::fabs(eventData.delta.y)) {
        isDragHorizontal = true;
        if (scrollSnapRect) {
            // The same reset as the pager's own OnBeginDrag: it stops a running glide from working
            // against the finger, and makes the next OnDrag record a new start position and time.
            scrollSnapRect->_lerp = false;
            scrollSnapRect->_dragging = false;
        }
        if (horizontalScrollView) horizontalScrollView->OnBeginDrag(eventData);
    } else {
        isDragHorizontal = false;
        if (verticalScrollView) verticalScrollView->OnBeginDrag(eventData);
    }
}

void PropogateDrag::OnDrag(engine::PointerEventData& eventData) {
    if (isDragHorizontal) {
        // The pager goes first, so on the first move it notes the content's position before the
        // scroll view handles the same event.
        if (scrollSnapRect) scrollSnapRect->OnDrag(eventData);
        if (horizontalScrollView) horizontalScrollView->OnDrag(eventData);
    } else if (verticalScrollView) {
        verticalScrollView->OnDrag(eventData);
    }
}

void PropogateDrag::OnEndDrag(engine::PointerEventData& eventData) {
    if (isDragHorizontal) {
        if (scrollSnapRect) scrollSnapRect->OnEndDrag(eventData);
        if (horizontalScrollView) horizontalScrollView->OnEndDrag(eventData);
    } else if (verticalScrollView) {
        verticalScrollView->OnEndDrag(eventData);
    }
}

// A press or a wheel comes before any drag tells its direction, so it goes where the last drag went.
engine::ScrollRect* PropogateDrag::LastDragView() const {
    // Until a first drag has been seen this is the vertical view. The result may be null, which
    // both callers check.
    return isDragHorizontal ? horizontalScrollView.get() : verticalScrollView.get();
}

void PropogateDrag::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* view = LastDragView()) view->OnInitializePotentialDrag(eventData);
}

void PropogateDrag::OnScroll(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* view = LastDragView()) view->OnScroll(eventData);
}

// Neither view takes presses, so a press has nothing to forward.
void PropogateDrag::OnPointerDown(engine::PointerEventData&) {}

}  // namespace HjExtension::GUI
