/*
 * Turns pointer events into data-driven callbacks. Each handler override tags its event with the
 * matching EventTriggerType and hands it to Execute, which picks the entries of that type from
 * triggers and invokes them with the same event data object, so a change one callback makes to it
 * is seen by the next.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// The tag that ties an entry to a handler. A new value has no effect until an override passes it
// to Execute, which in turn needs its handler interface among the bases.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll
};

// Runs the callbacks of its entries for each event of their type, in entry order. It handles every
// event type, so its object takes every pointer event, even of a type it has no entry for, and nothing
// above it in the hierarchy sees them.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    // An entry whose eventID is left alone answers clicks.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<PointerEventData&> callback;
    };
    // Several entries may share a type, and all of them run. An entry added by a running callback
    // first takes part in the next Execute call, since the current one has already gathered its
    // calls.
    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerEnter, eventData);
    }
    void OnPointerExit(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerExit, eventData);
    }
    void OnPointerDown(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerDown, eventData);
    }
    void OnPointerUp(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerUp, eventData);
    }
    void OnPointerClick(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerClick, eventData);
    }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Execute(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override {
        Execute(EventTriggerType::BeginDrag, eventData);
    }
    void OnDrag(PointerEventData& eventData) override { Execute(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }
    void OnScroll(PointerEventData& eventData) override { Execute(EventTriggerType::Scroll, eventData); }

private:
    // Works in two passes, gathering the matching callbacks and then invoking them, because a
    // callback that grows triggers could move the entries in memory during a loop over them.
    void Execute(EventTriggerType type, PointerEventData& eventData);
};

}  // namespace engine
