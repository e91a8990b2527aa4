/*
 * Builds worker, catalogue, world and skin records in memory, so a test can set them up without
 * loading any. The makers nest: a world gets its catalogue from MakeCatalogue, which fills itself
 * through MakeWorker, and MakeWorlds wraps finished worlds in a list. IDs and numbers follow from
 * the position in the list, so a test can work out the expected values by hand. Each call makes
 * new objects, so changing one catalogue leaves another alone.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PublisherTest.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/ListWorldData_Qv.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"

namespace testsupport {

// The publisher fixture plus the conveyor variant's records made in code: workers, catalogues, worlds
// and skin lists.
class VariantTest : public PublisherTest {
protected:
    using BigNumber = foundation::BigNumber;
    using WorkerPtr = variant::WorkerData_Qv::Ptr;

    static WorkerPtr MakeWorker(const std::string& id, int index, double price = 10.0, double income = 1.0) {
        auto worker = std::make_shared<variant::WorkerData_Qv>();
        worker->ID = id;
        worker->Index = index;
        worker->Price = BigNumber(price);
        worker->Income = BigNumber(income);
        return worker;
    }
    // "w0".."w<n-1>", each ten times the price of the one before.
    static std::shared_ptr<variant::ListWorkerData_Qv> MakeCatalogue(int count, int maxLevelGap = 0) {
        auto catalogue = std::make_shared<variant::ListWorkerData_Qv>();
        catalogue->MaxLevelGap = maxLevelGap;
        double price = 10.0;
        // The index equals the position, and income grows by one a step while the price grows
        // tenfold: a count of 3 gives prices 10, 100, 1000 and incomes 1, 2, 3.
        for (int i = 0; i < count; ++i, price *= 10.0)
            catalogue->Datas.push_back(MakeWorker("w" + std::to_string(i), i, price, 1.0 + i));
        return catalogue;
    }
    static std::shared_ptr<variant::WorldData_Qv> MakeWorld(const std::string& id,
                                                            const std::string& scene = "", int workers = 3) {
        auto world = std::make_shared<variant::WorldData_Qv>();
        world->ID = id;
        // Without a scene, the id makes the name: "town" becomes "townScene".
        world->Name = scene.empty() ? id + "Scene" : scene;
        world->defaultMoney = BigNumber(50.0);
        world->Workers = MakeCatalogue(workers);
        // Both fields get the same catalogue, so a purchase marked through one shows through the
        // other.
        world->AllWorkers = world->Workers;
        return world;
    }
    static std::shared_ptr<variant::ListWorldData_Qv> MakeWorlds(
        std::vector<std::shared_ptr<variant::WorldData_Qv>> worlds) {
        auto list = std::make_shared<variant::ListWorldData_Qv>();
        list->ID = "worlds";
        list->Datas = std::move(worlds);
        return list;
    }
    // Skins "skin0".."skin<n-1>" of a list "skins"; the first is owned by default.
    static std::shared_ptr<variant::ListShopData_Qv> MakeSkins(int count) {
        auto list = std::make_shared<variant::ListShopData_Qv>();
        list->ID = "skins";
        for (int i = 0; i < count; ++i) {
            auto skin = std::make_shared<variant::SkinData_Qv>();
            skin->ID = "skin" + std::to_string(i);
            skin->DefaultUnlocked = skin->DefaultOwned = i == 0;
            // The skin refers back to the list that holds it, so it has to be made after the list.
            skin->Manager = list;
            list->Datas.push_back(skin);
        }
        return list;
    }
};

}  // namespace testsupport
