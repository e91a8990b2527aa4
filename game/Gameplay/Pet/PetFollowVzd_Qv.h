#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Gameplay/Pet/PetDataVzd_Qv.h"
#include "game/Gameplay/Pet/PetVzd_Qv.h"

namespace game {

// Shows the equipped pets beside the player, one body per follow point, rebuilt whenever an equipped flag
// changes.
class PetFollowVzd_Qv : public engine::Component {
public:
    float baseSpeed = 1.5f;
    std::vector<engine::Ref<engine::Transform>> listTransforms;
    std::vector<engine::Ref<PetVzd_Qv>> spawnedPets;

    void InitPets(const std::vector<std::shared_ptr<PetDataVzd_Qv>>& datas);
    PetVzd_Qv* SpawnPet(const PetDataVzd_Qv& data);
    void UpdatePetFollow();

protected:
    void Start() override;

private:
    void OnUsePet(const std::string& id, bool isUsing);
    void InitFromSavedFlags();
    engine::Routine IEWaitLoaded();

    engine::Subscription onChangeUsing;
};

}  // namespace game
