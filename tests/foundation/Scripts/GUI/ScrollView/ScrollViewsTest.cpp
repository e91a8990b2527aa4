/*
 * Checks scroll views that page, forward drags or sit inside one another, by feeding them pointer
 * events and reading where their content ends up. The pager tests call the scroll view and its
 * snapping component by hand, in the order a real drag would, then step frames until the glide
 * ends. The forwarding and nesting tests send pointer input through the event system instead, and
 * read the per-view logs to see which view got which event. Pages are laid out on a reset, so a
 * test adds pages and sets fields first and calls ResetPage afterwards.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/Scripts/GUI/ScrollView/NestedChildScrollRect.h"
#include "foundation/Scripts/GUI/ScrollView/PropogateDrag.h"
#include "foundation/Scripts/GUI/ScrollView/ScrollSnapRect.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::PointerEventData;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;
using Extension::GUI::NestedChildScrollRect;
using HjExtension::GUI::PropogateDrag;
using HjExtension::GUI::ScrollSnapRect;

namespace {

// The parent is set with false, so the child takes its place relative to the parent instead of
// keeping its world position. The size is applied after that.
GameObject& Child(GameObject& parent, const std::string& name, Vector2 size) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetParent(parent.transform(), false);
    RectTransform::Of(go).SetSizeDelta(size);
    return go;
}

// Builds a horizontal pager 600 by 400 with its buttons and page text, but no pages and no
// snapping component. Each test calls AddPager once it has chosen the scroll directions, because
// the snapping component reads them.
class PagerTest : public testsupport::EngineTest {
protected:
    PagerTest() {
        GameObject& canvasObject = GameObject::Create("Canvas");
        canvasObject.AddComponent<engine::Canvas>().UpdatePlacement();
        pagerObject = &Child(canvasObject, "Pager", {600, 400});
        scroll = &pagerObject->AddComponent<ScrollRect>();
        scroll->vertical = false;
        content = &Child(*pagerObject, "Content", {0, 0});
        scroll->content = &RectTransform::Of(*content);
        GameObject& prev = Child(canvasObject, "Prev", {50, 50});
        GameObject& next = Child(canvasObject, "Next", {50, 50});
        prevButton = &prev.AddComponent<engine::Button>();
        nextButton = &next.AddComponent<engine::Button>();
        pageText = &Child(canvasObject, "Count", {50, 50}).AddComponent<engine::Text>();
    }
    // Adds the pages before the component, so they are already there when it wakes. The pager is
    // returned without a reset, and tests can still change fields before calling ResetPage.
    ScrollSnapRect& AddPager(int pages) {
        for (int i = 0; i < pages; ++i) Child(*content, "Page" + std::to_string(i), {600, 400});
        // Fields set before its creation step, as a template would have them.
        const bool wasActive = pagerObject->activeSelf();
        // Adding a component to an active object would wake it at once, with its buttons and text
        // still null.
        pagerObject->SetActive(false);
        snap = &pagerObject->AddComponent<ScrollSnapRect>();
        snap->prevButton = prevButton;
        snap->nextButton = nextButton;
        snap->pageCountText = pageText;
        pagerObject->SetActive(wasActive);
        // Anything recorded earlier is dropped and the listener joins only after activation, so
        // the list holds just the changes caused by the test's own calls.
        changes.clear();
        snap->onPageChange.AddListener([this](int page) { changes.push_back(page); });
        return *snap;
    }
    // The events a drag delivers to the pager's object, the first drag event moving nothing.
    void Swipe(float dx, float seconds) {
        PointerEventData data;
        scroll->OnBeginDrag(data);
        snap->OnBeginDrag(data);
        scroll->OnDrag(data);
        snap->OnDrag(data);
        // The time passes between the two drag events, which makes it the length of the swipe that
        // separates quick cases (0.2) from slow ones (0.5).
        StepSeconds(seconds);
        // The whole distance arrives in one event. The scroll view handles it before the snapping
        // component, so the content has already moved when the latter looks at it.
        data.delta = {dx, 0};
        scroll->OnDrag(data);
        snap->OnDrag(data);
        // Cleared so that the end event does not carry the distance a second time.
        data.delta = {};
        scroll->OnEndDrag(data);
        snap->OnEndDrag(data);
    }
    Vector2 ContentAt() const { return RectTransform::Of(*content).anchoredPosition(); }
    // Steps until the glide is over or the limit of 5.0 is reached. Callers assert the result,
    // since positions read in mid-glide mean nothing.
    bool Settle() {
        return StepUntil([&] { return !snap->IsGliding(); }, 5.0);
    }

    GameObject* pagerObject = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    ScrollSnapRect* snap = nullptr;
    engine::Button* prevButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Text* pageText = nullptr;
    // Page indices in the order they were announced, counted from 0.
    std::vector<int> changes;
};

TEST_F(PagerTest, LaysPagesSideBySideAWidthAndTwentyApart) {
    AddPager(3).ResetPage();
    // Each page takes its width plus a gap of 20: 3 * (600 + 20) = 1860. The height stays 0
    // because only the paging direction is sized.
    EXPECT_EQ(RectTransform::Of(*content).sizeDelta(), Vector2(1860, 0));
    const auto& children = content->transform().Children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(RectTransform::Of(children[0]->gameObject()).anchoredPosition(), Vector2(-620, 0));
    EXPECT_EQ(RectTransform::Of(children[1]->gameObject()).anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(RectTransform::Of(children[2]->gameObject()).anchoredPosition(), Vector2(620, 0));
    // To centre a page the content moves the opposite way, so these are the page positions
    // negated: the page at -620 is shown with the content at 620.
    EXPECT_EQ(snap->PagePositions(), (std::vector<Vector2>{{620, 0}, {0, 0}, {-620, 0}}));
    EXPECT_EQ(ContentAt(), Vector2(620, 0));
    EXPECT_EQ(pageText->text, "1/3");
    EXPECT_EQ(changes, std::vector<int>{0});
}

TEST_F(PagerTest, StacksPagesOfAVerticalView) {
    scroll->horizontal = false;
    scroll->vertical = true;
    AddPager(2).ResetPage();
    // Stacked pages have no gap, so the height is 2 * 400 = 800. The first page is on top, and the
    // content moves down by 200 to show it.
    EXPECT_EQ(RectTransform::Of(*content).sizeDelta(), Vector2(0, 800));
    EXPECT_EQ(snap->PagePositions(), (std::vector<Vector2>{{0, -200}, {0, 200}}));
}

TEST_F(PagerTest, BothDirectionsCountAsHorizontalWithAWarning) {
    testsupport::LogCapture log;
    // The fixture turned only vertical off, so turning it on again leaves both directions set.
    scroll->vertical = true;
    AddPager(2).ResetPage();
    EXPECT_TRUE(
        log.Contains("Confusing setting of horizontal/vertical direction. Default set to horizontal."));
    // Two pages 620 apart are centred around zero, which puts them 310 to either side.
    EXPECT_EQ(snap->PagePositions(), (std::vector<Vector2>{{310, 0}, {-310, 0}}));
}

// One swipe from the first page: the distance, its duration and the page it must end on.
struct SwipeCase {
    const char* name;
    float dx;
    float seconds;
    int page;
};
class PagerSwipe : public PagerTest, public testing::WithParamInterface<SwipeCase> {};

TEST_P(PagerSwipe, QuickShortSwipeTurnsOnePageElseTheNearestWins) {
    const SwipeCase& c = GetParam();
    // Without limits on the movement the content takes the full distance, even past the first
    // page, so the nearest page can be worked out from dx alone.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    AddPager(3).ResetPage();
    Swipe(c.dx, c.seconds);
    // The target page is settled when the drag ends, before the glide has moved the content there.
    EXPECT_EQ(snap->CurrentPage(), c.page);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ContentAt(), snap->PagePositions()[static_cast<size_t>(c.page)]);
}

// The content starts at 620 and the pages rest at 620, 0 and -620. A quick -150 leaves it at 470,
// nearest to page 0, yet turns to page 1. A quick -1000 is too long to count as a swipe and leaves
// it at -380, nearest to page 2. A slow -400 leaves it at 220, which is nearer to 0 than to 620,
// so page 1 wins.
INSTANTIATE_TEST_SUITE_P(Cases, PagerSwipe,
                         testing::Values(SwipeCase{"QuickLeftTurnsToTheNext", -150, 0.2f, 1},
                                         SwipeCase{"QuickButLongerThanAPage", -1000, 0.2f, 2},
                                         SwipeCase{"QuickButShorterThanTheThreshold", -90, 0.2f, 0},
                                         SwipeCase{"SlowGoesToTheNearest", -150, 0.5f, 0},
                                         SwipeCase{"SlowPastHalfAPage", -400, 0.5f, 1},
                                         SwipeCase{"QuickRightOnTheFirstPageStays", 150, 0.2f, 0}),
                         [](const testing::TestParamInfo<SwipeCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(PagerTest, GlideBelowTheFirstPageStopsAtIt) {
    AddPager(3).ResetPage();
    // An index below zero is brought back to 0, and the previous button is disabled because
    // nothing lies before it.
    snap->LerpToPage(-1);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_FALSE(prevButton->interactable);
    EXPECT_TRUE(nextButton->interactable);
    nextButton->Press();
    // No frame passes between the presses. The current page changes at the press, not on arrival,
    // so the second press counts on from page 1 to page 2.
    nextButton->Press();
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_FALSE(nextButton->interactable);
    EXPECT_EQ(pageText->text, "3/3");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ContentAt(), Vector2(-620, 0));
}

TEST_F(PagerTest, HiddenButtonsShowOnlyWhereTheyCanTurn) {
    // The flag is set before the reset, which is the call that first applies it. The buttons are
    // then deactivated as objects, not merely made non-interactable.
    AddPager(2).hideTransitionButton = true;
    snap->ResetPage();
    EXPECT_FALSE(prevButton->gameObject().activeSelf());
    EXPECT_TRUE(nextButton->gameObject().activeSelf());
    snap->LerpToPage(1);
    EXPECT_TRUE(prevButton->gameObject().activeSelf());
    EXPECT_FALSE(nextButton->gameObject().activeSelf());
}

TEST_F(PagerTest, WithoutPagesNothingIsIndexed) {
    // Captured before the pager is made, so the single expected message covers its creation, the
    // reset, all three page requests and the frames after them.
    testsupport::LogCapture log;
    AddPager(0).ResetPage();
    snap->LerpToPage(1);
    snap->GoToPage(2);
    nextButton->Press();
    StepFrames(3);
    EXPECT_EQ(snap->PageCount(), 0);
    EXPECT_FALSE(snap->IsGliding());
    // The shown number is the index plus one, so an empty pager reads 1 of 0.
    EXPECT_EQ(pageText->text, "1/0");
    EXPECT_EQ(log.Count("has no pages"), 1);

    // Pages added later are picked up by the next reset, from the page asked for meanwhile.
    for (int i = 0; i < 3; ++i) Child(*content, "Late" + std::to_string(i), {600, 400});
    snap->ResetPage();
    EXPECT_EQ(snap->CurrentPage(), 2);
}

TEST_F(PagerTest, UnscaledGlideGoesOnWhilePaused) {
    AddPager(3).unscaledTime = true;
    // The routine began when AddPager activated the object, before the flag was set, so it has to
    // be started again.
    pagerObject->SetActive(false);
    pagerObject->SetActive(true);  // the glide routine starts when enabled
    ASSERT_EQ(ScrollSnapRect::Ins.get(), snap);
    snap->ResetPage();
    // With scaled time stopped, only a glide driven by unscaled time can reach the page.
    engine::Time::SetTimeScale(0.f);
    snap->LerpToPage(1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ContentAt(), Vector2(0, 0));
    engine::Time::SetTimeScale(1.f);
}

TEST_F(PagerTest, IndicatorIconsFollowThePage) {
    engine::Prefab::Register("Test/PageIcon", [](GameObject& root) { root.AddComponent<engine::Image>(); });
    // The two sprites differ in size so that the icon's own size shows which one it was fitted to.
    const engine::Sprite on("dot_on", {30, 30});
    const engine::Sprite off("dot_off", {20, 20});
    // Placed under the pager and not under its content, whose children are counted as pages. There
    // it would become a fourth page.
    GameObject& icons = Child(*pagerObject, "Icons", {100, 20});
    AddPager(3);
    snap->_showPageSelection = true;
    snap->pageSelectionTemplate = engine::Prefab::Find("Test/PageIcon");
    snap->pageSelectionIcons = &icons.transform();
    snap->selectedPage = on;
    snap->unselectedPage = off;
    snap->ResetPage();
    const auto& images = snap->PageSelectionImages();
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[1]->sprite, off);
    EXPECT_EQ(images[2]->sprite, off);

    snap->LerpToPage(2);
    // The icons are read only after the glide has ended.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(images[2]->sprite, on);
    EXPECT_EQ(images[2]->rectTransform().sizeDelta(), Vector2(30, 30));
    EXPECT_EQ(images[0]->sprite, off);

    snap->ResetPage();  // a second reset makes no new icons
    EXPECT_EQ(snap->PageSelectionImages().size(), 3u);
}

// A scroll view that notes each event it is given, then handles it as usual.
class RecordingScroll : public ScrollRect {
public:
    // Each view keeps its own log, so it shows the order of events within one view but not between
    // two.
    std::vector<std::string> log;
    void OnInitializePotentialDrag(PointerEventData& e) override {
        // Noted before the base class handles it, so an event is logged even if the base then does
        // nothing with it.
        log.push_back("init");
        ScrollRect::OnInitializePotentialDrag(e);
    }
    void OnBeginDrag(PointerEventData& e) override {
        log.push_back("begin");
        ScrollRect::OnBeginDrag(e);
    }
    void OnDrag(PointerEventData& e) override {
        log.push_back("drag");
        ScrollRect::OnDrag(e);
    }
    void OnEndDrag(PointerEventData& e) override {
        log.push_back("end");
        ScrollRect::OnEndDrag(e);
    }
    void OnScroll(PointerEventData& e) override {
        log.push_back("scroll");
        ScrollRect::OnScroll(e);
    }
};

using Log = std::vector<std::string>;

// A pointer pressed at `at`, moved once by `delta` (past the threshold) and released there.
void PointerDrag(Vector2 at, Vector2 delta) {
    engine::UIEvents::PointerDown(0, at);
    // This single move makes the event system send both the begin and the drag event, so a full
    // gesture logs init, begin, drag, end.
    engine::UIEvents::PointerMove(0, at + delta);
    engine::UIEvents::PointerUp(0, at + delta);
}

// A view over the whole cover, its content three times its size.
RecordingScroll& MakeView(GameObject& root, const std::string& name) {
    GameObject& go = uitest::MakeRect(root, name, {0, 0}, {400, 400});
    auto& view = go.AddComponent<RecordingScroll>();
    view.content = &RectTransform::Of(uitest::MakeRect(go, name + "Content", {0, 0}, {1200, 1200}, false));
    // With no limits the content's position equals the drag distance, which lets tests compare the
    // two directly.
    view.movementType = ScrollRect::MovementType::Unrestricted;
    return view;
}

// Puts a cover over a sideways pager and an up-and-down list. The cover takes the pointer, so
// whatever the two views log has come through the forwarder.
class ForwarderTest : public testsupport::EngineTest {
protected:
    ForwarderTest() {
        GameObject& root = uitest::MakeCanvas().gameObject();
        pager = &MakeView(root, "Pager");
        pager->vertical = false;
        list = &MakeView(root, "List");
        list->horizontal = false;
        snap = &pager->gameObject().AddComponent<ScrollSnapRect>();
        // Made after both views, so it lies on top of them and is hit first.
        GameObject& cover = uitest::MakeRect(root, "Cover", {0, 0}, {400, 400});
        forward = &cover.AddComponent<PropogateDrag>();
        forward->SetHorizontalScroll(pager);
        forward->SetVerticalScroll(list);
        forward->scrollSnapRect = snap;
        StepFrame();  // fills the cover's event trigger
    }
    Vector2 ContentOf(const ScrollRect& view) const { return view.content->anchoredPosition(); }

    RecordingScroll* pager = nullptr;
    RecordingScroll* list = nullptr;
    ScrollSnapRect* snap = nullptr;
    PropogateDrag* forward = nullptr;
};

TEST_F(ForwarderTest, SendsEachDragByItsMainDirectionAndPressesAndWheelsWhereTheLastDragWent) {
    ASSERT_NE(forward->gameObject().GetComponent<engine::EventTrigger>(), nullptr);
    // The move is larger in y (30 against 5), so the list gets it. The list does not scroll
    // sideways, and the 5 is lost.
    PointerDrag({200, 200}, {5, 30});
    EXPECT_FALSE(forward->isDragHorizontal);
    EXPECT_EQ(ContentOf(*list), Vector2(0, 30));
    engine::UIEvents::Scroll({200, 200}, {0, 1});
    EXPECT_EQ(list->log, (Log{"init", "begin", "drag", "end", "scroll"}));

    // A press comes before any direction is known, so it follows the last drag, which went to the
    // list. The move of (-30, 5) then sends the rest to the pager, whose log therefore starts with
    // begin and not init.
    engine::UIEvents::PointerDown(0, {200, 200});
    engine::UIEvents::PointerMove(0, {170, 205});
    EXPECT_TRUE(forward->isDragHorizontal);
    engine::UIEvents::PointerUp(0, {170, 205});
    EXPECT_EQ(ContentOf(*pager), Vector2(-30, 0));
    engine::UIEvents::Scroll({200, 200}, {0, 1});
    engine::UIEvents::PointerDown(0, {200, 200});
    engine::UIEvents::PointerUp(0, {200, 200});
    EXPECT_EQ(list->log, (Log{"init", "begin", "drag", "end", "scroll", "init"}))
        << "the press before the first sideways drag still went to the list";
    EXPECT_EQ(pager->log, (Log{"begin", "drag", "end", "scroll", "init"}));
}

TEST_F(ForwarderTest, QuickSidewaysSwipeTurnsThePage) {
    for (int i = 0; i < 3; ++i) uitest::MakeRect(pager->content->gameObject(), "Page", {0, 0}, {400, 400});
    // The snapping component was added while the pager was empty, so it must be reset to learn of
    // the pages.
    snap->ResetPage();
    // No frame passes during the gesture, so it counts as quick, and 150 is enough to turn a page
    // though it is less than half of 400.
    PointerDrag({300, 200}, {-150, 0});
    EXPECT_EQ(snap->CurrentPage(), 1);
}

// The directions the outer view scrolls in, the drag, and whether the outer view must take it.
struct NestedCase {
    const char* name;
    bool parentHorizontal;
    bool parentVertical;
    Vector2 delta;
    bool parentTakes;
};
class NestedRouting : public testsupport::EngineTest, public testing::WithParamInterface<NestedCase> {};

// The inner view covers the outer one's page and gets the pointer first. It hands a drag over when
// its main direction is one the outer view scrolls in. A move of (-40, 10) is mainly sideways, so
// a sideways pager takes it and the inner content stays put.
TEST_P(NestedRouting, DragAlongTheParentsOnlyDirectionMovesTheParent) {
    const NestedCase& c = GetParam();
    GameObject& root = uitest::MakeCanvas().gameObject();
    RecordingScroll& parent = MakeView(root, "Pager");
    parent.horizontal = c.parentHorizontal;
    parent.vertical = c.parentVertical;
    GameObject& page = uitest::MakeRect(parent.content->gameObject(), "Page", {0, 0}, {400, 400});
    auto& child = page.AddComponent<NestedChildScrollRect>();
    child.content = &RectTransform::Of(uitest::MakeRect(page, "Rows", {0, 0}, {1200, 1200}, false));
    child.movementType = ScrollRect::MovementType::Unrestricted;

    PointerDrag({200, 200}, c.delta);
    const Log taken{"init", "begin", "drag", "end"};
    // The press reaches the outer view in both outcomes, because it comes before the direction is
    // known. Only the later events depend on it.
    EXPECT_EQ(parent.log, c.parentTakes ? taken : Log{"init"}) << "told of every press";
    EXPECT_EQ(child.content->anchoredPosition(), c.parentTakes ? Vector2(0, 0) : c.delta);
    EXPECT_FALSE(parent.isDragging());
}

// The last case has an outer view that scrolls both ways, so it takes the drag whatever its
// direction and the inner view never moves.
INSTANTIATE_TEST_SUITE_P(Cases, NestedRouting,
                         testing::Values(NestedCase{"SidewaysOnAPager", true, false, {-40, 10}, true},
                                         NestedCase{"UpAndDownOnAPager", true, false, {10, 50}, false},
                                         NestedCase{"UpAndDownOnAList", false, true, {10, 50}, true},
                                         NestedCase{"SidewaysOnAList", false, true, {-40, 10}, false},
                                         NestedCase{"AnyWayOnAFreeView", true, true, {10, 50}, true}),
                         [](const testing::TestParamInfo<NestedCase>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
