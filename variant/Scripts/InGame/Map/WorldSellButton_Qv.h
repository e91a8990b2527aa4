#pragma once

#include <string>

#include "foundation/Scripts/Common/BigNumber.h"
#include "variant/Scripts/GUI/TextButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButtonPoint_Qv.h"

namespace variant {

// The sell button over a seated worker, showing what a sale pays. Its slot sets the price when a worker
// is set; a follower already shown keeps its old caption until it is shown again.
class WorldSellButton_Qv : public WorldButtonPoint_Qv<TextButton_Qv> {
public:
    foundation::BigNumber price;

    std::string Content() const;

protected:
    void OnSpawnFollower(TextButton_Qv& follower) override;
};

}  // namespace variant
