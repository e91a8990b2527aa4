#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Scripts/GUI/ScrollView/ScrollSnapRect.h"

namespace HjExtension::GUI {

// On an element over both a horizontal pager and a vertical list: each drag goes to one of the two,
// chosen by the drag's main direction when it begins. The events reach it through the event trigger of
// its object, which it fills on its first frame.
class PropogateDrag : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> horizontalScrollView;
    engine::Ref<ScrollSnapRect> scrollSnapRect;
    engine::Ref<engine::ScrollRect> verticalScrollView;
    bool isDragHorizontal = false;

    void SetVerticalScroll(engine::ScrollRect* view) {
        verticalScrollView = engine::Ref<engine::ScrollRect>(view);
    }
    void SetHorizontalScroll(engine::ScrollRect* view) {
        horizontalScrollView = engine::Ref<engine::ScrollRect>(view);
    }

    void OnBeginDrag(engine::PointerEventData& eventData);
    void OnDrag(engine::PointerEventData& eventData);
    void OnEndDrag(engine::PointerEventData& eventData);
    void OnInitializePotentialDrag(engine::PointerEventData& eventData);
    void OnScroll(engine::PointerEventData& eventData);
    void OnPointerDown(engine::PointerEventData& eventData);

protected:
    void Start() override;

private:
    engine::ScrollRect* LastDragView() const;
};

}  // namespace HjExtension::GUI
