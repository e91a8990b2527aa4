#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Scripts/GUI/ScrollView/ScrollSnapRect.h"

namespace HjExtension::GUI {

// On an element over both a horizontal pager and a vertical list: each drag goes to one of the two,
// chosen by the drag's main direction when it begins.
class PropogateDrag : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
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

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace HjExtension::GUI
