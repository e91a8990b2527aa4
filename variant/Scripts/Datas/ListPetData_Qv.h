#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/Scripts/Datas/ListBaseData.h"
#include "variant/Scripts/Datas/PetData_Qv.h"

namespace variant {

// The variant's pet list with the saved choice of the pet in use: the first pet until one is chosen.
class ListPetData_Qv : public foundation::ListBaseData<PetData_Qv> {
public:
    using Pets = std::vector<std::shared_ptr<PetData_Qv>>;

    // (list ID, pet now in use) on every Use.
    static inline engine::Event<const std::string&, PetData_Qv&> OnChangeUsing;

    std::string usingKey() const { return "using_pet_" + ID; }
    std::string UsingID() const;
    void SetUsingID(const std::string& id);
    // The pet whose ID is in use; the first pet when none has it.
    std::shared_ptr<PetData_Qv> Using() const;
    virtual void Use(PetData_Qv& pet);

    std::shared_ptr<PetData_Qv> LockedSkin() const;
    Pets OwnedSkins() const;
};

}  // namespace variant
