#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace HjExtension::GUI {

class PropogateDrag;

// A pager on a scroll view: one content child per page, laid out side by side (or stacked); the content
// glides to a page after a drag, a quick swipe turns exactly one page, and buttons, indicator icons and a
// "current/total" text follow the page.
class ScrollSnapRect : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    static inline engine::Ref<ScrollSnapRect> Ins;

    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10.f;
    engine::Ref<engine::Button> prevButton;
    engine::Ref<engine::Button> nextButton;
    engine::Sprite unselectedPage;
    engine::Sprite selectedPage;
    engine::Ref<engine::Transform> pageSelectionIcons;
    engine::Ref<engine::Text> pageCountText;
    bool unscaledTime = false;
    bool hideTransitionButton = false;
    bool autoInit = false;
    bool _showPageSelection = false;
    engine::Prefab pageSelectionTemplate;
    engine::UIEvent<int> onPageChange;

    // Lays the pages out again from the content's children and shows startingPage.
    void ResetPage();
    void GoToPage(int page) { SetHighPage(page); }
    // Jumps to a page; before any page is laid out it only sets the starting page.
    void SetHighPage(int id);
    // Glides to a page (clamped to the pages there are).
    void LerpToPage(int index);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    int CurrentPage() const { return _currentPage; }
    int PageCount() const { return _pageCount; }
    bool IsGliding() const { return _lerp; }
    const std::vector<engine::Vector2>& PagePositions() const { return _pagePositions; }
    const std::vector<engine::Ref<engine::Image>>& PageSelectionImages() const {
        return _pageSelectionImages;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    friend class PropogateDrag;

    void SetPagePositions();
    void SetPage(int index);
    void CheckButtonState(int index);
    void InitPageSelection(int pageCount);
    void SetPageSelection(int index);
    int GetNearestPage() const;
    void Glide(float frameTime);
    engine::Routine IEGlide();
    engine::Vector2 ContentPosition() const;
    // No pages means nothing to show or glide to; says so once.
    bool HasPages();

    int _fastSwipeThresholdMaxLimit = 0;
    engine::Ref<engine::ScrollRect> _scrollRectComponent;
    engine::Ref<engine::RectTransform> _scrollRectRect;
    engine::Ref<engine::RectTransform> _container;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerp = false;
    engine::Vector2 _lerpTo;
    std::vector<engine::Vector2> _pagePositions;
    bool _dragging = false;
    float _timeStamp = 0.f;
    engine::Vector2 _startPosition;
    int _previousPageSelectionIndex = 0;
    std::vector<engine::Ref<engine::Image>> _pageSelectionImages;
    bool warnedNoPages = false;
};

}  // namespace HjExtension::GUI
