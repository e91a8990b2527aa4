#pragma once

#include <memory>
#include <vector>

#include "content/Content.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Prefab.h"
#include "support/VariantTest.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/MoneyProducer_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlotSaver_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace varianttest {

// A house of the shipped template in a world "town" of workers "w0".."w7" (w0 at 10, each ten times
// dearer), with the world loader and gameplay manager it reads; Launch() builds it all again on the
// same store, as the next start of the game does.
class HouseTest : public testsupport::VariantTest {
protected:
    HouseTest() {
        content::RegisterAll();
        world = MakeWorld("town", "", 8);
        Build();
    }

    void Build() {
        Add<variant::WorldLoader_Qv>("WorldLoader").currentWorld = world;
        gameplay = &Add<variant::GameplayManager_Qv>("GameplayManager");
        engine::GameObject* go = engine::Instantiate(engine::Prefab::Find(content::kVariantHousePrefab),
                                                     engine::Vector3::zero, engine::Quaternion::identity);
        house = go->GetComponent<variant::WorkerHouse_Qv>();
        gameplay->PlayerHouse = house;
    }
    // The player's house, restored from the store.
    void InitPlayer() {
        house->Empty();
        house->InitPlayerHouse();
    }
    // The next start of the game on this store.
    void Launch() {
        engine::PlayerPrefs::Save();
        Relaunch();
        Build();
        InitPlayer();
    }

    variant::WorkerSlot_Qv& Slot(int index) const { return *house->slots[static_cast<size_t>(index)]; }
    variant::WorkerSlotSaver_Qv& Saver(int index) const { return *house->savers[static_cast<size_t>(index)]; }
    WorkerPtr Worker(int position) const { return world->Workers->Datas[static_cast<size_t>(position)]; }
    static foundation::BigNumber Pile(const variant::WorkerSlot_Qv& slot) {
        return slot.moneyProducer->CurrentValue();
    }

    std::shared_ptr<variant::WorldData_Qv> world;
    variant::GameplayManager_Qv* gameplay = nullptr;
    variant::WorkerHouse_Qv* house = nullptr;
};

}  // namespace varianttest
