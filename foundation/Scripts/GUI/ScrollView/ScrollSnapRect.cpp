/*
 * Snaps a scroll view's content to whole pages. ResetPage must run first, by autoInit or by a
 * caller: it finds the content, lays out its children and fills _pagePositions, the content
 * position that shows each page. After that SetPage jumps and LerpToPage only sets a target, which
 * Glide approaches frame by frame, driven by Update or, with unscaledTime, by the IEGlide routine.
 * The drag handlers do not move the content; they measure how far and how long it moved and, at
 * the end, choose the page to glide to.
 */
#include "foundation/Scripts/GUI/ScrollView/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace HjExtension::GUI {

namespace {
std::string PageText(int page, int count) { return std::to_string(page) + "/" + std::to_string(count); }
}  // namespace

void ScrollSnapRect::Awake() {
    // The component that woke last is the shared instance.
    Ins = engine::Ref<ScrollSnapRect>(this);
    engine::Ref<ScrollSnapRect> self(this);
    if (nextButton) {
        nextButton->onClick.AddListener([self] {
            if (self) self->LerpToPage(self->_currentPage + 1);
        });
    }
    if (prevButton) {
        prevButton->onClick.AddListener([self] {
            if (self) self->LerpToPage(self->_currentPage - 1);
        });
    }
}

void ScrollSnapRect::Start() {
    if (autoInit) ResetPage();
}

void ScrollSnapRect::OnEnable() {
    if (!unscaledTime) return;
    // Stopping first keeps a single glide loop; two would each move the content in the same frame.
    StopAllCoroutines();
    StartCoroutine(IEGlide());
}

// The order matters: the page count and direction feed SetPagePositions, SetPage needs the
// positions it fills, and the icons must exist before one can be selected. Listeners of
// onPageChange are told last, when the layout is complete.
void ScrollSnapRect::ResetPage() {
    _scrollRectComponent = engine::Ref<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
    _scrollRectRect = engine::Ref<engine::RectTransform>(&engine::RectTransform::Of(gameObject()));
    _container = _scrollRectComponent ? _scrollRectComponent->content : engine::Ref<engine::RectTransform>();
    _pageCount = _container ? _container->transform().childCount() : 0;

    if (pageCountText) pageCountText->text = PageText(startingPage + 1, _pageCount);

    const bool horizontal = _scrollRectComponent && _scrollRectComponent->horizontal;
    const bool vertical = _scrollRectComponent && _scrollRectComponent->vertical;
    if (horizontal && !vertical) {
        _horizontal = true;
    } else if (!horizontal && vertical) {
        _horizontal = false;
    } else {
        engine::Debug::LogWarning(
            "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
        _horizontal = true;
    }

    _lerp = false;
    SetPagePositions();
    SetPage(startingPage);
    if (_showPageSelection) {
        InitPageSelection(_pageCount);
        SetPageSelection(startingPage);
    }
    SetHighPage(startingPage);
    onPageChange.Invoke(startingPage);
}

void ScrollSnapRect::SetPagePositions() {
    _pagePositions.clear();
    if (!_container) return;
    const engine::Rect view = _scrollRectRect->rect();
    const int width = static_cast<int>(view.width);
    const int height = static_cast<int>(view.height);
    // Horizontal pages are spaced 20 units wider than the view. With a view 720 wide and 3 pages,
    // pageSize is 740 and contentWidth 2220, so the pages sit at x = -740, 0 and 740.
    const int pageSize = _horizontal ? width + 20 : height;
    const int contentWidth = _horizontal ? pageSize * _pageCount : 0;
    const int contentHeight = _horizontal ? 0 : pageSize * _pageCount;
    _fastSwipeThresholdMaxLimit = pageSize;
    _container->SetSizeDelta({static_cast<float>(contentWidth), static_cast<float>(contentHeight)});
    _container->SetAnchoredPosition(
        {static_cast<float>(contentWidth / 2), static_cast<float>(contentHeight / 2)});

    for (int i = 0; i < _pageCount; ++i) {
        engine::Transform& child = _container->transform().GetChild(i);
        const int x = _horizontal ? pageSize / 2 - contentWidth / 2 + i * pageSize : 0;
        // Vertical pages run downwards: with a view 1000 high and 3 pages, y is 1000, 0 and -1000.
        const int y = _horizontal ? 0 : contentHeight / 2 - pageSize / 2 - i * pageSize;
        const engine::Vector2 position(static_cast<float>(x), static_cast<float>(y));
        engine::RectTransform::Of(child.gameObject()).SetAnchoredPosition(position);
        // The content moves opposite to the page it brings into view: a page at x = 740 is shown
        // with the content at -740.
        _pagePositions.push_back(-position);
    }
}

bool ScrollSnapRect::HasPages() {
    if (!_pagePositions.empty()) return true;
    if (!warnedNoPages) {
        engine::Debug::LogWarning("[ScrollSnapRect] '" + gameObject().name() + "' has no pages to show");
        warnedNoPages = true;
    }
    return false;
}

void ScrollSnapRect::SetPage(int index) {
    // Done before the check for pages, so an empty pager still gets its buttons switched off: with
    // a count of 0, index 0 allows neither direction.
    CheckButtonState(index);
    if (!HasPages()) return;
    index = std::clamp(index, 0, static_cast<int>(_pagePositions.size()) - 1);
    _container->SetAnchoredPosition(_pagePositions[static_cast<size_t>(index)]);
    _currentPage = index;
}

void ScrollSnapRect::LerpToPage(int index) {
    CheckButtonState(index);
    if (!HasPages()) return;
    index = std::clamp(index, 0, static_cast<int>(_pagePositions.size()) - 1);
    _lerpTo = _pagePositions[static_cast<size_t>(index)];
    // From here Glide does the moving. The current page, the text and onPageChange already name
    // the target while the content is still on its way, and the event is raised even when a drag
    // falls back to the same page.
    _lerp = true;
    _currentPage = index;
    if (pageCountText) pageCountText->text = PageText(_currentPage + 1, _pageCount);
    onPageChange.Invoke(index);
}

// Unlike LerpToPage this leaves the count text alone and does not raise onPageChange; ResetPage
// raises it itself.
void ScrollSnapRect::SetHighPage(int id) {
    if (_pagePositions.empty()) {
        startingPage = id;
        return;
    }
    SetPage(id);
    SetPageSelection(id);
}

// With 3 pages, page 0 allows only next, page 1 both, and page 2 only previous.
void ScrollSnapRect::CheckButtonState(int index) {
    const bool canGoBack = index > 0;
    const bool canGoOn = index < _pageCount - 1;
    if (prevButton) {
        prevButton->interactable = canGoBack;
        if (hideTransitionButton) prevButton->gameObject().SetActive(canGoBack);
    }
    if (nextButton) {
        nextButton->interactable = canGoOn;
        if (hideTransitionButton) nextButton->gameObject().SetActive(canGoOn);
    }
}

void ScrollSnapRect::InitPageSelection(int pageCount) {
    // Icons are kept between resets. With 3 icons and 5 pages two are added; with 2 pages the
    // result is -1, nothing is added, and the loop below hides the third.
    const int missing = pageCount - static_cast<int>(_pageSelectionImages.size());
    engine::Debug::Log("Init page selection: " + std::to_string(missing));
    for (int i = 0; i < missing; ++i) {
        engine::GameObject* icon = engine::Instantiate(pageSelectionTemplate, pageSelectionIcons.get());
        auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        if (!image) {
            engine::Debug::LogError("[ScrollSnapRect] the page icon template has no image");
            // The copy is removed, and the loop ends because further copies of the same template
            // would lack an image too.
            if (icon) engine::Destroy(*icon);
            break;
        }
        _pageSelectionImages.emplace_back(image);
    }
    for (size_t i = 0; i < _pageSelectionImages.size(); ++i) {
        engine::Image* image = _pageSelectionImages[i].get();
        if (!image) continue;
        image->gameObject().SetActive(static_cast<int>(i) < pageCount);
        if (i > 0) image->sprite = unselectedPage;
    }
}

void ScrollSnapRect::SetPageSelection(int index) {
    // Glide and OnDrag call this repeatedly, so an unchanged index returns before touching any
    // sprite.
    if (!_showPageSelection || index == _previousPageSelectionIndex) return;
    const auto at = [this](int i) -> engine::Image* {
        if (i < 0 || i >= static_cast<int>(_pageSelectionImages.size())) return nullptr;
        return _pageSelectionImages[static_cast<size_t>(i)].get();
    };
    if (engine::Image* previous = at(_previousPageSelectionIndex)) {
        previous->sprite = unselectedPage;
        previous->SetNativeSize();
    }
    if (engine::Image* current = at(index)) {
        current->sprite = selectedPage;
        current->SetNativeSize();
    }
    _previousPageSelectionIndex = index;
}

// Compares squared distances, which gives the same order without a square root. On a tie the lower
// page wins, and with no pages the current one is kept.
int ScrollSnapRect::GetNearestPage() const {
    if (_pagePositions.empty()) return _currentPage;
    const engine::Vector2 position = ContentPosition();
    int nearest = 0;
    float best = (_pagePositions[0] - position).sqrMagnitude();
    for (size_t i = 1; i < _pagePositions.size(); ++i) {
        const float distance = (_pagePositions[i] - position).sqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

engine::Vector2 ScrollSnapRect::ContentPosition() const {
    return _container ? _container->anchoredPosition() : engine::Vector2();
}

void ScrollSnapRect::Glide(float frameTime) {
    if (!_lerp || !_container) return;
    // The content covers a fraction of the remaining way each frame: at rate 10 and 0.02 s, t is
    // 0.2, so 100 units become 80. The clamp makes a long frame land on the target instead of
    // passing it.
    const float t = std::clamp(decelerationRate * frameTime, 0.f, 1.f);
    const engine::Vector2 position = ContentPosition();
    _container->SetAnchoredPosition(position + (_lerpTo - position) * t);
    // 0.25 is a squared distance, so the content snaps once it is within half a unit. Without this
    // the shrinking steps would keep the glide going long after it looks finished.
    if ((_container->anchoredPosition() - _lerpTo).sqrMagnitude() < 0.25f) {
        _container->SetAnchoredPosition(_lerpTo);
        _lerp = false;
        // Ends the scroll view's own motion, which could otherwise carry the content off the page.
        if (_scrollRectComponent) _scrollRectComponent->StopMovement();
    }
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::Update() {
    if (!unscaledTime) Glide(engine::Time::deltaTime());
}

// Update's deltaTime follows the time scale, so this loop takes its own frame times from the
// unscaled clock and the glide goes on while game time stands still.
engine::Routine ScrollSnapRect::IEGlide() {
    float last = engine::Time::unscaledTime();
    for (;;) {
        co_await engine::EndOfFrame();
        const float now = engine::Time::unscaledTime();
        Glide(now - last);
        last = now;
    }
}

void ScrollSnapRect::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    _lerp = false;
    // Makes the first OnDrag of this drag take the new start values.
    _dragging = false;
}

// The first move only records the start time and content position that OnEndDrag compares with;
// later moves keep the page icon in step with the nearest page.
void ScrollSnapRect::OnDrag(engine::PointerEventData& /*eventData*/) {
    if (!_dragging) {
        _dragging = true;
        _timeStamp = engine::Time::unscaledTime();
        _startPosition = ContentPosition();
        return;
    }
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    const engine::Vector2 position = ContentPosition();
    // Positive means forward in both layouts: the content moved left (x fell) or up (y rose).
    const float d = _horizontal ? _startPosition.x - position.x : position.y - _startPosition.y;
    const float held = engine::Time::unscaledTime() - _timeStamp;
    const float distance = std::fabs(d);
    // With the defaults and a page size of 740, moving the content from x = 0 to -150 in 0.2 s
    // gives d = 150 and turns to the next page. The same move in 0.5 s, or one of a full page or
    // more, goes to the nearest page instead.
    if (held < fastSwipeThresholdTime && static_cast<float>(fastSwipeThresholdDistance) < distance &&
        distance < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
        LerpToPage(d > 0 ? _currentPage + 1 : _currentPage - 1);
    } else {
        LerpToPage(GetNearestPage());
    }
    _dragging = false;
}

}  // namespace HjExtension::GUI
