#pragma once

#include <memory>
#include <string>

#include "support/VariantTest.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/PetData_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

namespace variantpets {

// The variant fixture with a current world whose full worker list holds one worker of each rarity
// ("r0".."r7"), and pets made in code.
class VariantPetTest : public testsupport::VariantTest {
protected:
    VariantPetTest() {
        world = MakeWorld("town");
        world->AllWorkers = std::make_shared<variant::ListWorkerData_Qv>();
        for (int r = 0; r < 8; ++r) {
            auto worker = MakeWorker("r" + std::to_string(r), r);
            worker->Rarity = static_cast<game::Rarity>(r);
            world->AllWorkers->Datas.push_back(worker);
        }
        Add<variant::WorldLoader_Qv>("WorldLoader").currentWorld = world;
    }
    static std::shared_ptr<variant::PetData_Qv> MakePet(const std::string& id,
                                                        game::Rarity rarity = game::Rarity::Epic,
                                                        int adsTotal = 3) {
        auto pet = std::make_shared<variant::PetData_Qv>();
        pet->ID = id;
        pet->Rarity = rarity;
        pet->AdsTotal = adsTotal;
        pet->DefaultUnlocked = true;
        return pet;
    }
    // Buys the world's worker of that rarity once.
    void BuyWorkerOf(game::Rarity rarity) {
        world->AllWorkers->Datas[static_cast<size_t>(rarity)]->BeBought();
    }

    std::shared_ptr<variant::WorldData_Qv> world;
};

}  // namespace variantpets
