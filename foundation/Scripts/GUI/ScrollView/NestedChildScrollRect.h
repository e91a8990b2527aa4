#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"

namespace Extension::GUI {

// A scroll view inside another: a drag along the parent's only scroll direction moves the parent instead.
class NestedChildScrollRect : public engine::ScrollRect {
public:
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::ScrollRect* ParentScroll() const { return _parentScroll.get(); }
    bool IsPotentialParentDrag(engine::Vector2 inputDelta) const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::ScrollRect> _parentScroll;
    bool _draggingParent = false;
};

}  // namespace Extension::GUI
