/*
 * Builds a set of tabs from a list of records and shows the record of whichever tab is selected.
 * SetUp asks the subclass for Datas and Titles and makes the tabs; Open then selects one through
 * SetTab, while a click on a tab arrives through its OnSelect event. Both routes end in
 * SetSelectedTab, which moves the highlight and passes the record to Display.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "foundation/Scripts/GUI/BaseTab.h"

namespace foundation {

// A popup with one tab per record that shows the selected tab's record. The tabs are built once, at
// creation, from the records of that moment.
template <typename T>
class GroupGUI : public HjExtension::GUI::BasePopupGUI {
public:
    engine::Prefab tabTemplate;
    engine::Ref<engine::Transform> tabsParent;
    std::vector<engine::Ref<BaseTab<T>>> tabs;
    engine::Ref<BaseTab<T>> selectedTab;

    virtual int OpenTabIndex() const { return 0; }

    void Open() override {
        BasePopupGUI::Open();
        // Done on each opening, so Display runs again even if the same tab was selected before.
        SetTab(OpenTabIndex());
    }
    void SetTab(int index) {
        // With three tabs, 0 to 2 are accepted; 3 or -1, or a tab that has been destroyed, is
        // logged and the selection stays as it was.
        if (index < 0 || index >= static_cast<int>(tabs.size()) || !tabs[static_cast<size_t>(index)]) {
            engine::Debug::LogError("[GroupGUI] " + gameObject().name() + ": no tab " +
                                    std::to_string(index));
            return;
        }
        SetSelectedTab(*tabs[static_cast<size_t>(index)]);
    }
    void SetPosition(float position) { GoTo(position); }

protected:
    virtual std::vector<T> Datas() const = 0;
    virtual std::vector<std::string> Titles() const = 0;
    virtual void Display(const T& data) = 0;
    virtual void GoTo(float /*position*/) {}

    void SetUp() override {
        BasePopupGUI::SetUp();
        // Both lists are read during set-up, before a tab is selected, so a subclass must have
        // them ready by then.
        const std::vector<T> datas = Datas();
        const std::vector<std::string> titles = Titles();
        for (size_t i = 0; i < datas.size(); ++i) {
            BaseTab<T>* tab = engine::Instantiate<BaseTab<T>>(tabTemplate, tabsParent.get());
            if (!tab) {
                engine::Debug::LogError("[GroupGUI] " + gameObject().name() +
                                        ": the tab template gives no tab");
                // Tabs already built stay in the list; the remaining records get none.
                return;
            }
            tabSubscriptions.push_back(tab->OnSelect.Subscribe([this](BaseTab<T>* selected) {
                if (selected) SetSelectedTab(*selected);
            }));
            tab->SetData(datas[i]);
            tab->SetSelect(false);
            // A missing title shows as empty instead of reading past the list.
            tab->SetTitle(i < titles.size() ? titles[i] : std::string());
            tabs.emplace_back(tab);
        }
    }

private:
    void SetSelectedTab(BaseTab<T>& tab) {
        // The old tab is cleared first, so choosing the same tab again still ends with it
        // selected.
        if (selectedTab) selectedTab->SetSelect(false);
        selectedTab = &tab;
        tab.SetSelect(true);
        Display(tab.Data());
    }
    std::vector<engine::Subscription> tabSubscriptions;
};

}  // namespace foundation
