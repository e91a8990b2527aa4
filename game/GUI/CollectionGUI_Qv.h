#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "game/Data/Level/WorkerQualityLava.h"
#include "game/GUI/IndexTab_Qv.h"
#include "game/GUI/ListWorkerItem_Qv.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

// The collection: one tab a worker quality; under the selected tab the current world's non-lucky workers
// of that quality, cheapest income first. The tabs are built at the first showing; every later opening
// shows the selected tab's list again, for the world that is current then.
class CollectionGUI_Qv : public publisher::ShowMrecGUI {
public:
    engine::Ref<ListWorkerItem_Qv> items;
    engine::Prefab tabTemplate;
    engine::Ref<engine::Transform> tabParent;
    std::vector<WorkerQualityLava> qualities;
    std::vector<engine::Ref<IndexTab_Qv>> tabs;
    engine::Ref<IndexTab_Qv> selectingTab;

    void Open() override;
    void CreateTab();
    void OnSelectTab(IndexTab_Qv& tab);
    std::string Location() const override { return "Collection"; }

    // The workers a tab of `quality` lists for the current world, in display order.
    static std::vector<WorkerDataBrk_Qv::Ptr> WorkersOf(WorkerQualityLava quality);

protected:
    void Start() override;
};

}  // namespace game
