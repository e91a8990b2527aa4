/*
 * Provides the common ground for pet tests: a loaded data manager, a registered body prefab and a
 * builder for small pet catalogues. The constructor registers the body and waits for loading to
 * end. A test then calls MakeCatalogue, which puts its list in the manager's place for pets and
 * hands it back for direct use.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Gameplay/Pet/PetVzd_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace pettest {

// A loaded data manager whose pet catalogue is made in code: pets "p0".."p<n-1>" with the given bonuses,
// the first one unlocked, each with a pooled body.
class PetTest : public testsupport::GameDataTest {
protected:
    static constexpr const char* kBody = "Tests/Pets/Body";

    PetTest() {
        // Registered before any catalogue is made, because MakeCatalogue looks the prefab up by
        // this path.
        engine::Prefab::Register(kBody,
                                 [](engine::GameObject& root) { root.AddComponent<game::PetVzd_Qv>(); });
        AddAppManager();
        data = &Add<game::DataManagerBrk_Qv>("DataManager");
        // Loading takes frames, so the fixture steps until it is done, for at most 2 s. Replacing
        // the catalogue afterwards keeps the load from working on the test's list.
        StepUntil([this] { return data->IsLoaded; }, 2.0);
    }

    std::shared_ptr<game::ListPetDataVzd_Qv> MakeCatalogue(const std::vector<float>& bonuses, int max = 3) {
        auto list = std::make_shared<game::ListPetDataVzd_Qv>();
        list->ID = "pets";
        list->Max = max;
        for (size_t i = 0; i < bonuses.size(); ++i) {
            auto pet = std::make_shared<game::PetDataVzd_Qv>();
            pet->ID = "p" + std::to_string(i);
            pet->Bonus = bonuses[i];
            pet->Price = foundation::BigNumber(10.0);
            pet->AdsPrice = 2;
            pet->DefaultUnlocked = i == 0;
            pet->BodyTemplate = engine::Prefab::Find(kBody);
            // Pets need the way back to their list to count the slots in use and to find the next
            // pet to unlock.
            pet->Manager = list;
            list->Datas.push_back(pet);
        }
        // A second call in the same test replaces the first catalogue in the manager.
        data->Pets = list;
        return list;
    }
    static std::vector<std::string> Equipped(const game::ListPetDataVzd_Qv& list) {
        std::vector<std::string> ids;
        for (const auto& pet : list.EquipingPets()) ids.push_back(pet->ID);
        return ids;
    }
    // Writes the saved flag directly, without the unlocking, event and re-equipping that Own
    // brings, so that a test can choose when equipping happens.
    static void OwnQuietly(game::PetDataVzd_Qv& pet) {
        engine::PlayerPrefs::SetInt("FEATURE_OWNED_" + pet.ID, 1);
    }

    game::DataManagerBrk_Qv* data = nullptr;
};

}  // namespace pettest
