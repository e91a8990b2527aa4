#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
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

GameObject& Child(GameObject& parent, const std::string& name, Vector2 size) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetParent(parent.transform(), false);
    RectTransform::Of(go).SetSizeDelta(size);
    return go;
}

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
    ScrollSnapRect& AddPager(int pages) {
        for (int i = 0; i < pages; ++i) Child(*content, "Page" + std::to_string(i), {600, 400});
        // Fields set before its creation step, as a template would have them.
        const bool wasActive = pagerObject->activeSelf();
        pagerObject->SetActive(false);
        snap = &pagerObject->AddComponent<ScrollSnapRect>();
        snap->prevButton = prevButton;
        snap->nextButton = nextButton;
        snap->pageCountText = pageText;
        pagerObject->SetActive(wasActive);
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
        StepSeconds(seconds);
        data.delta = {dx, 0};
        scroll->OnDrag(data);
        snap->OnDrag(data);
        data.delta = {};
        scroll->OnEndDrag(data);
        snap->OnEndDrag(data);
    }
    Vector2 ContentAt() const { return RectTransform::Of(*content).anchoredPosition(); }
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
    std::vector<int> changes;
};

TEST_F(PagerTest, LaysPagesSideBySideAWidthAndTwentyApart) {
    AddPager(3).ResetPage();
    EXPECT_EQ(RectTransform::Of(*content).sizeDelta(), Vector2(1860, 0));
    const auto& children = content->transform().Children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(RectTransform::Of(children[0]->gameObject()).anchoredPosition(), Vector2(-620, 0));
    EXPECT_EQ(RectTransform::Of(children[1]->gameObject()).anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(RectTransform::Of(children[2]->gameObject()).anchoredPosition(), Vector2(620, 0));
    EXPECT_EQ(snap->PagePositions(), (std::vector<Vector2>{{620, 0}, {0, 0}, {-620, 0}}));
    EXPECT_EQ(ContentAt(), Vector2(620, 0));
    EXPECT_EQ(pageText->text, "1/3");
    EXPECT_EQ(changes, std::vector<int>{0});
}

TEST_F(PagerTest, StacksPagesOfAVerticalView) {
    scroll->horizontal = false;
    scroll->vertical = true;
    AddPager(2).ResetPage();
    EXPECT_EQ(RectTransform::Of(*content).sizeDelta(), Vector2(0, 800));
    EXPECT_EQ(snap->PagePositions(), (std::vector<Vector2>{{0, -200}, {0, 200}}));
}

TEST_F(PagerTest, BothDirectionsCountAsHorizontalWithAWarning) {
    testsupport::LogCapture log;
    scroll->vertical = true;
    AddPager(2).ResetPage();
    EXPECT_TRUE(
        log.Contains("Confusing setting of horizontal/vertical direction. Default set to horizontal."));
    EXPECT_EQ(snap->PagePositions(), (std::vector<Vector2>{{310, 0}, {-310, 0}}));
}

struct SwipeCase {
    const char* name;
    float dx;
    float seconds;
    int page;
};
class PagerSwipe : public PagerTest, public testing::WithParamInterface<SwipeCase> {};

TEST_P(PagerSwipe, QuickShortSwipeTurnsOnePageElseTheNearestWins) {
    const SwipeCase& c = GetParam();
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    AddPager(3).ResetPage();
    Swipe(c.dx, c.seconds);
    EXPECT_EQ(snap->CurrentPage(), c.page);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ContentAt(), snap->PagePositions()[static_cast<size_t>(c.page)]);
}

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
    snap->LerpToPage(-1);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_FALSE(prevButton->interactable);
    EXPECT_TRUE(nextButton->interactable);
    nextButton->Press();
    nextButton->Press();
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_FALSE(nextButton->interactable);
    EXPECT_EQ(pageText->text, "3/3");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ContentAt(), Vector2(-620, 0));
}

TEST_F(PagerTest, HiddenButtonsShowOnlyWhereTheyCanTurn) {
    AddPager(2).hideTransitionButton = true;
    snap->ResetPage();
    EXPECT_FALSE(prevButton->gameObject().activeSelf());
    EXPECT_TRUE(nextButton->gameObject().activeSelf());
    snap->LerpToPage(1);
    EXPECT_TRUE(prevButton->gameObject().activeSelf());
    EXPECT_FALSE(nextButton->gameObject().activeSelf());
}

TEST_F(PagerTest, WithoutPagesNothingIsIndexed) {
    testsupport::LogCapture log;
    AddPager(0).ResetPage();
    snap->LerpToPage(1);
    snap->GoToPage(2);
    nextButton->Press();
    StepFrames(3);
    EXPECT_EQ(snap->PageCount(), 0);
    EXPECT_FALSE(snap->IsGliding());
    EXPECT_EQ(pageText->text, "1/0");
    EXPECT_EQ(log.Count("has no pages"), 1);

    // Pages added later are picked up by the next reset, from the page asked for meanwhile.
    for (int i = 0; i < 3; ++i) Child(*content, "Late" + std::to_string(i), {600, 400});
    snap->ResetPage();
    EXPECT_EQ(snap->CurrentPage(), 2);
}

TEST_F(PagerTest, UnscaledGlideGoesOnWhilePaused) {
    AddPager(3).unscaledTime = true;
    pagerObject->SetActive(false);
    pagerObject->SetActive(true);  // the glide routine starts when enabled
    ASSERT_EQ(ScrollSnapRect::Ins.get(), snap);
    snap->ResetPage();
    engine::Time::SetTimeScale(0.f);
    snap->LerpToPage(1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ContentAt(), Vector2(0, 0));
    engine::Time::SetTimeScale(1.f);
}

TEST_F(PagerTest, IndicatorIconsFollowThePage) {
    engine::Prefab::Register("Test/PageIcon", [](GameObject& root) { root.AddComponent<engine::Image>(); });
    const engine::Sprite on("dot_on", {30, 30});
    const engine::Sprite off("dot_off", {20, 20});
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
    ASSERT_TRUE(Settle());
    EXPECT_EQ(images[2]->sprite, on);
    EXPECT_EQ(images[2]->rectTransform().sizeDelta(), Vector2(30, 30));
    EXPECT_EQ(images[0]->sprite, off);

    snap->ResetPage();  // a second reset makes no new icons
    EXPECT_EQ(snap->PageSelectionImages().size(), 3u);
}

class NestedScrollTest : public PagerTest {
protected:
    NestedScrollTest() {
        GameObject& page = Child(*content, "ListPage", {600, 400});
        list = &page.AddComponent<NestedChildScrollRect>();
        list->horizontal = false;
        listContent = &Child(page, "Rows", {600, 2000});
        list->content = &RectTransform::Of(*listContent);
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        list->movementType = ScrollRect::MovementType::Unrestricted;
    }
    void Drag(ScrollRect& on, Vector2 delta) {
        PointerEventData data;
        data.delta = delta;
        on.OnBeginDrag(data);
        on.OnDrag(data);
        on.OnEndDrag(data);
    }
    NestedChildScrollRect* list = nullptr;
    GameObject* listContent = nullptr;
};

TEST_F(NestedScrollTest, DragAlongThePagerMovesThePagerElseTheList) {
    ASSERT_EQ(list->ParentScroll(), scroll);
    const Vector2 pagerStart = ContentAt();
    const Vector2 listStart = RectTransform::Of(*listContent).anchoredPosition();

    Drag(*list, {-40, 10});
    EXPECT_EQ(ContentAt(), pagerStart + Vector2(-40, 0));
    EXPECT_EQ(RectTransform::Of(*listContent).anchoredPosition(), listStart);

    Drag(*list, {10, 50});
    EXPECT_EQ(ContentAt(), pagerStart + Vector2(-40, 0));
    EXPECT_EQ(RectTransform::Of(*listContent).anchoredPosition(), listStart + Vector2(0, 50));
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(NestedScrollTest, ParentThatScrollsBothWaysTakesEveryDrag) {
    scroll->vertical = true;
    EXPECT_TRUE(list->IsPotentialParentDrag({0, 50}));
    EXPECT_TRUE(list->IsPotentialParentDrag({50, 0}));
    scroll->vertical = false;
    EXPECT_FALSE(list->IsPotentialParentDrag({0, 50}));
}

TEST_F(NestedScrollTest, ForwarderSendsEachDragByItsMainDirection) {
    AddPager(0);
    auto& forward = GameObject::Create("Forward").AddComponent<PropogateDrag>();
    forward.SetHorizontalScroll(scroll);
    forward.SetVerticalScroll(list);
    forward.scrollSnapRect = snap;
    const Vector2 pagerStart = ContentAt();
    const Vector2 listStart = RectTransform::Of(*listContent).anchoredPosition();

    PointerEventData data;
    data.delta = {0, 30};
    forward.OnBeginDrag(data);
    forward.OnDrag(data);
    forward.OnEndDrag(data);
    EXPECT_FALSE(forward.isDragHorizontal);
    EXPECT_EQ(RectTransform::Of(*listContent).anchoredPosition(), listStart + Vector2(0, 30));

    data.delta = {-30, 5};
    forward.OnBeginDrag(data);
    forward.OnDrag(data);
    EXPECT_TRUE(forward.isDragHorizontal);
    EXPECT_EQ(ContentAt(), pagerStart + Vector2(-30, 0));
    forward.OnEndDrag(data);
}

}  // namespace
