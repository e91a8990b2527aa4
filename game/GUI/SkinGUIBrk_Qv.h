#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "game/GUI/SelectSkinListBrk_Qv.h"
#include "game/GUI/TabXyl_Qv.h"
#include "game/Player/CharacterGraphicBrk_Qv.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

// The skin shop: one tab a shop list (the skins), its rows owned first. The tabs are built at the first
// opening; every opening selects the first tab and draws its rows again.
class SkinGUIBrk_Qv : public publisher::ShowMrecGUI {
public:
    engine::Ref<SelectSkinListBrk_Qv> list;
    engine::Ref<CharacterGraphicBrk_Qv> graphic;
    engine::Prefab tabTemplate;
    engine::Ref<engine::Transform> tabParent;
    bool isInitialized = false;
    engine::Ref<TabXyl_Qv> selectingTab;
    std::vector<engine::Ref<TabXyl_Qv>> spawnedTabs;

    void Open() override;
    void Init();
    void OnSelectTab(TabXyl_Qv& tab);
    std::string Location() const override { return "Skin"; }
};

}  // namespace game
