#include "foundation/Scripts/GUI/ScrollView/PropogateDrag.h"

#include <cmath>

namespace HjExtension::GUI {

void PropogateDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    if (std::fabs(eventData.delta.x) > std::fabs(eventData.delta.y)) {
        isDragHorizontal = true;
        if (scrollSnapRect) {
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

}  // namespace HjExtension::GUI
