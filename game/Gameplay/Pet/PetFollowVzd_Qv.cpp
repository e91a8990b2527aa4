/*
 * Keeps the pet bodies in the scene in line with the stored equipped flags. Start subscribes to
 * flag changes and waits in a coroutine for the data; both paths end in InitFromSavedFlags, which
 * recycles the old bodies and spawns the equipped pets again. UpdatePetFollow then hands out
 * follow points and speeds by position in spawnedPets, so catalogue order decides who follows
 * which point.
 */
#include "game/Gameplay/Pet/PetFollowVzd_Qv.h"

#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"
#include "foundation/Scripts/Pool/PoolExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void PetFollowVzd_Qv::Start() {
    // Subscribed before the wait, so changes made while the data loads are not missed. The handler
    // captures `this`, and the subscription is held in a member.
    onChangeUsing = PetDataVzd_Qv::OnChangeUsing.Subscribe(
        [this](const std::string& id, bool isUsing) { OnUsePet(id, isUsing); });
    StartCoroutine(IEWaitLoaded());
}

engine::Routine PetFollowVzd_Qv::IEWaitLoaded() {
    auto loaded = engine::WaitUntil([] {
        const auto* data = DataManagerBrk_Qv::Ins();
        return data && data->IsLoaded;
    });
    co_await loaded;
    InitFromSavedFlags();
}

// The arguments are ignored because the whole set is read again. EquipBest raises the event for
// each flag it writes: four owned pets and Max 2 can mean six rebuilds in one call.
void PetFollowVzd_Qv::OnUsePet(const std::string& /*id*/, bool /*isUsing*/) { InitFromSavedFlags(); }

void PetFollowVzd_Qv::InitFromSavedFlags() {
    const auto* data = DataManagerBrk_Qv::Ins();
    if (!data || !data->Pets) {
        engine::Debug::LogWarning("[PetFollow] no pet catalogue loaded; no pets shown");
        // The empty list still goes through the recycling, so bodies from an earlier set are not
        // left standing.
        InitPets({});
        return;
    }
    InitPets(data->Pets->EquipingPets());
}

void PetFollowVzd_Qv::InitPets(const std::vector<std::shared_ptr<PetDataVzd_Qv>>& datas) {
    foundation::PoolExtension::Recyle(spawnedPets);
    for (const auto& data : datas) {
        if (data) SpawnPet(*data);
    }
    UpdatePetFollow();
}

PetVzd_Qv* PetFollowVzd_Qv::SpawnPet(const PetDataVzd_Qv& data) {
    // Spawned under this object's parent, not under the object itself, so its own movement does
    // not drag the pets along; they move in PetVzd_Qv::Update.
    auto* pet = foundation::PoolObjects::Ins().Spawn<PetVzd_Qv>(data.BodyTemplate, transform().parent());
    if (!pet) {
        engine::Debug::LogErrorFormat("[PetFollow] pet '{}' has no body template", data.ID);
        return nullptr;
    }
    // A pooled body may still carry a scale from its previous use.
    pet->transform().SetLocalScale(engine::Vector3::one);
    spawnedPets.emplace_back(pet);
    return pet;
}

void PetFollowVzd_Qv::UpdatePetFollow() {
    if (!spawnedPets.empty() && listTransforms.empty()) {
        engine::Debug::LogWarningFormat("[PetFollow] {} has no follow points; its pets stay put",
                                        gameObject().name());
    }
    for (size_t i = 0; i < spawnedPets.size(); ++i) {
        PetVzd_Qv* pet = spawnedPets[i].get();
        if (!pet) continue;
        // More pets than points: the extra ones share the last point rather than reading past the list.
        engine::Transform* point =
            listTransforms.empty() ? nullptr : listTransforms[std::min(i, listTransforms.size() - 1)].get();
        pet->Init(point);
        // Speeds rise by one per pet: a base of 1.5 gives 1.5, 2.5 and 3.5, so pets sharing a
        // point approach it at different rates.
        pet->SetSpeed(baseSpeed + static_cast<float>(i));
    }
}

}  // namespace game
