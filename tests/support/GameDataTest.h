#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PublisherTest.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Data/Level/ListWorkerDataBrk_Qv.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"

namespace testsupport {

// The publisher fixture plus game records made in code: workers, ladders and worlds, and the loader and
// app manager that the money and ownership rules reach.
class GameDataTest : public PublisherTest {
protected:
    using BigNumber = foundation::BigNumber;
    using WorkerPtr = game::WorkerDataBrk_Qv::Ptr;

    static WorkerPtr MakeWorker(const std::string& id, int index, double income = 1.0, double bonus = 0.0) {
        auto worker = std::make_shared<game::WorkerDataBrk_Qv>();
        worker->ID = id;
        worker->Index = index;
        worker->Income = BigNumber(income);
        worker->UpgradePrice = BigNumber(10.0 * (index + 1));
        worker->BonusMoney = BigNumber(bonus);
        return worker;
    }
    // A ladder of `count` workers "w0".."w<n-1>", the bonus money of worker i being 100 × i.
    static std::shared_ptr<game::ListWorkerDataBrk_Qv> MakeLadder(int count) {
        auto ladder = std::make_shared<game::ListWorkerDataBrk_Qv>();
        for (int i = 0; i < count; ++i) {
            ladder->Datas.push_back(MakeWorker("w" + std::to_string(i), i, 1.0 + i, 100.0 * i));
        }
        return ladder;
    }
    static std::shared_ptr<game::WorldDataBrk_Qv> MakeWorld(const std::string& id, int workers = 0) {
        auto world = std::make_shared<game::WorldDataBrk_Qv>();
        world->ID = id;
        world->Name = id + "Scene";
        world->IsLvMode = true;
        world->defaultMoney = BigNumber(50.0);
        world->Workers = MakeLadder(workers);
        return world;
    }

    // The managers of the boot scene that hold the current world and show notices.
    game::WorldLoaderBrk_Qv& AddLoader(std::shared_ptr<game::WorldDataBrk_Qv> world = nullptr) {
        auto& loader = Add<game::WorldLoaderBrk_Qv>("WorldLoader");
        loader.currentWorld = std::move(world);
        return loader;
    }
    game::AppManagerBrk_Qv& AddAppManager() { return Add<game::AppManagerBrk_Qv>("AppManager"); }
};

}  // namespace testsupport
