/*
 * Checks views that fill themselves from records: a list that spawns and recycles rows from a
 * prefab, a single data row, and a tab group opened through the GUI controller. Small subclasses
 * override the hooks and write down what was called, so the tests can compare order as well as
 * results. The fixtures register their prefabs before anything is displayed, because both the list
 * and the tab group create their children from those templates.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Builders/ScreenTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Datas/BaseData.h"
#include "foundation/Scripts/GUI/BaseDataView.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "foundation/Scripts/GUI/GroupGUI.h"
#include "foundation/Scripts/GUI/ListItemView.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace HjExtension::GUI;

namespace {

// Shared by the hooks below so that their relative order shows in one list. It outlives a single
// test, which is why the fixture's constructor empties it.
std::vector<std::string> gLog;

class NumberItem : public ItemView<int> {
public:
    // Compared as a difference, since displaying a row may already have refreshed it.
    int refreshes = 0;
    void RefreshView() override { ++refreshes; }
};

// Each hook logs the value the row holds at that moment. This exposes the order of steps: a row
// logs 0 when spawned because its record is not set yet, and the real record when shown.
class NumberList : public ListItemView<NumberItem, int> {
protected:
    void OnDisplayed() override { gLog.push_back("displayed"); }
    void OnItemSpawned(NumberItem& item) override {
        gLog.push_back("spawned " + std::to_string(item.HoldingData()));
    }
    void OnItemDisplayed(NumberItem& item, int index) override {
        gLog.push_back("shown " + std::to_string(item.HoldingData()) + "@" + std::to_string(index));
    }
};

class ListItemViewTest : public testsupport::EngineTest {
protected:
    GameObject& content = GameObject::Create("Content");
    NumberList& list = GameObject::Create("List").AddComponent<NumberList>();

    ListItemViewTest() {
        gLog.clear();
        // The root is saved at scale 2 so that a row found at scale 1 proves the list reset it
        // after spawning.
        Prefab::Register("Tests/NumberItem", [](GameObject& root) {
            root.AddComponent<NumberItem>();
            root.transform().SetLocalScale({2, 2, 2});  // a template saved at another scale
        });
        list.itemTemplate = Prefab::Find("Tests/NumberItem");
        list.itemParent = &content.transform();
    }
    // A row whose reference is gone appears as -1, which can't be confused with the positive
    // records used in these tests.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (const auto& item : list.usingItems) out.push_back(item ? item->HoldingData() : -1);
        return out;
    }
};

// Rows are handled one at a time: spawned, given a record, then shown with an index. The closing
// "displayed" comes once, after the last row.
TEST_F(ListItemViewTest, DisplayTakesFreshItemViewsInRecordOrder) {
    list.Display(std::vector<int>{7, 8, 9});
    EXPECT_EQ(Shown(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(gLog, (std::vector<std::string>{"spawned 0", "shown 7@0", "spawned 0", "shown 8@1", "spawned 0",
                                              "shown 9@2", "displayed"}));
    for (int i = 0; i < 3; ++i) {
        NumberItem& item = *list.usingItems[static_cast<size_t>(i)];
        EXPECT_EQ(item.Index(), i);
        EXPECT_EQ(item.transform().parent(), &content.transform());
        EXPECT_EQ(item.transform().localScale(), Vector3::one);
        // The order of children under the content object must match the record order too, not just
        // the order in usingItems.
        EXPECT_EQ(content.transform().GetChild(i).gameObject().GetComponent<NumberItem>(), &item);
    }
}

// Showing a new sequence first returns the current rows to the pool. An empty sequence is no
// exception: it leaves no rows but still ends with "displayed".
TEST_F(ListItemViewTest, RedisplayRecyclesEverythingEvenForAnEmptySequence) {
    list.Display(std::vector<int>{1, 2});
    // Keeps a handle to the first row, because usingItems drops it on the next Display().
    const Ref<NumberItem> old = list.usingItems[0];
    gLog.clear();
    list.Display(std::vector<int>{});
    EXPECT_TRUE(list.usingItems.empty());
    EXPECT_TRUE(old->IsInPool());
    EXPECT_EQ(gLog, (std::vector<std::string>{"displayed"}));
    list.Display(std::vector<int>{3});
    EXPECT_EQ(Shown(), (std::vector<int>{3}));
    // A row in use must not be marked as pooled, whether it was recycled or newly made.
    EXPECT_FALSE(list.usingItems[0]->IsInPool());
}

// An index is fixed when a row is added and is not a position afterwards. With 1, 2, 3 shown, the
// added 4 gets index 3. Removing 2 then leaves the row for 3 at position 1 with its old index 2,
// so code that looks up usingItems by Index() would go wrong after a removal.
TEST_F(ListItemViewTest, AddRemoveAndRefreshKeepIndices) {
    list.Display(std::vector<int>{1, 2, 3});
    gLog.clear();
    list.AddItem(4);
    EXPECT_EQ(list.usingItems.back()->Index(), 3);
    EXPECT_EQ(gLog, (std::vector<std::string>{"spawned 0"}));  // no display hooks for a single add

    // The reference stays usable after Remove() because the row goes to the pool and is not
    // destroyed. The second Remove() relies on that.
    NumberItem& second = *list.usingItems[1];
    list.Remove(second);
    EXPECT_TRUE(second.IsInPool());
    EXPECT_EQ(Shown(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(list.usingItems[1]->Index(), 2);  // not renumbered

    list.Remove(second);  // no longer shown: nothing changes
    EXPECT_EQ(Shown(), (std::vector<int>{1, 3, 4}));

    const int before = list.usingItems[0]->refreshes;
    list.RefreshView();
    EXPECT_EQ(list.usingItems[0]->refreshes, before + 1);
    list.Clear();
    EXPECT_TRUE(list.usingItems.empty());
}

class DataItem : public BaseDataView<foundation::BaseData> {};

TEST_F(ListItemViewTest, DataViewShowsNameDescriptionAndAvatar) {
    GameObject& go = GameObject::Create("Row");
    auto& view = go.AddComponent<DataItem>();
    GameObject& avatar = GameObject::Create("Avatar");
    view.nameText = &go.AddComponent<Text>();
    view.avatarImage = &avatar.AddComponent<Image>();
    // Makes the avatar's rectangle take the sprite's own size, 64 by 32, which is checked below.
    view.setNativeSizeAvatar = true;
    auto data = std::make_shared<foundation::BaseData>();
    data->Name = "Lava";
    data->Description = "Hot";
    data->Avatar = Sprite("lava_icon", {64, 32});
    view.SetData(data, 2);
    EXPECT_EQ(view.nameText->text, "Lava");
    EXPECT_EQ(view.avatarImage->sprite.name(), "lava_icon");
    EXPECT_EQ(RectTransform::Of(avatar).sizeDelta(), Vector2(64, 32));
    EXPECT_EQ(view.Index(), 2);
}

// A tab group over three texts.
class WordGroupGUI : public foundation::GroupGUI<std::string> {
public:
    std::vector<std::string> displayed;
    int openTab = 0;
    // Lets a test choose which tab is selected at the next opening.
    int OpenTabIndex() const override { return openTab; }

protected:
    std::vector<std::string> Datas() const override { return {"a", "b", "c"}; }
    // Paired with Datas() by position. The underscore in the first title is shown as a line break
    // on the tab.
    std::vector<std::string> Titles() const override { return {"First_Tab", "Second", "Third"}; }
    void Display(const std::string& data) override { displayed.push_back(data); }
};

class GroupGUITest : public testsupport::EngineTest {
protected:
    GroupGUITest() {
        // The tab's image, button and text sit on one object, so a test can press a tab through
        // GetComponent. The two sprites have different names, which makes the selected state
        // readable from the image.
        Prefab::Register("Tests/WordTab", [](GameObject& root) {
            auto& tab = root.AddComponent<foundation::BaseTab<std::string>>();
            tab.bgImage = &root.AddComponent<Image>();
            root.AddComponent<Button>();
            tab.titleText = &root.AddComponent<Text>();
            tab.selectedSprite = Sprite("tab_on", {120, 60});
            tab.unselectedSprite = Sprite("tab_off", {100, 50});
        });
        // Open<WordGroupGUI>() is given no path, so the prefab must be registered under the name
        // that the call looks up.
        Prefab::Register("GUI/WordGroupGUI", [](GameObject& root) {
            auto& group = content::ScreenTemplate::Build<WordGroupGUI>(root, false);
            GameObject& tabs = GameObject::Create("Tabs");
            tabs.transform().SetParent(root.transform(), false);
            group.tabsParent = &tabs.transform();
            group.tabTemplate = Prefab::Find("Tests/WordTab");
        });
    }
};

// Opening selects the first tab and displays "a". Each change of tab displays its record once, and
// pressing the selected tab again displays nothing.
TEST_F(GroupGUITest, TabsAreBuiltOnceAndSelectionDisplaysTheirRecord) {
    WordGroupGUI* group = GUIController::Ins().Open<WordGroupGUI>();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->tabs.size(), 3u);
    EXPECT_EQ(group->tabs[0]->titleText->text, "First\nTab");
    EXPECT_EQ(group->tabs[1]->Data(), "b");
    EXPECT_EQ(group->displayed, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(group->tabs[0]->isSelected);
    EXPECT_EQ(group->tabs[0]->bgImage->sprite.name(), "tab_on");
    StepFrame();  // tabs listen to their buttons from their first frame

    group->tabs[0]->GetComponent<Button>()->Press();  // already selected: nothing
    group->tabs[2]->GetComponent<Button>()->Press();
    EXPECT_EQ(group->displayed, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(group->tabs[0]->isSelected);
    EXPECT_EQ(group->tabs[0]->bgImage->sprite.name(), "tab_off");
    EXPECT_TRUE(group->tabs[2]->isSelected);

    // The same pointer is used after closing, so the instance must survive Close(). Reopening
    // selects tab 1 and reuses the three tabs instead of adding three more.
    group->Close();
    group->openTab = 1;
    GUIController::Ins().Open<WordGroupGUI>();
    EXPECT_EQ(group->displayed.back(), "b");
    EXPECT_EQ(group->tabs.size(), 3u);

    testsupport::LogCapture log;
    // Valid tabs are 0 to 2. An index outside that range logs one error and leaves the displayed
    // record alone.
    group->SetTab(7);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(group->displayed.back(), "b");
}

}  // namespace
