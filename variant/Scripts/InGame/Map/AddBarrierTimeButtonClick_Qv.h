#pragma once

#include <functional>

#include "variant/Scripts/GUI/TextButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButtonPoint_Qv.h"

namespace variant {

// The "Add minutes" click button of a house barrier: a click raises OnGetSucess.
class AddBarrierTimeButtonClick_Qv : public WorldButtonPoint_Qv<TextButton_Qv> {
public:
    static constexpr const char* kContent = "Add minutes";

    int time = 0;  // minutes; the caption does not show them
    std::function<void()> OnGetSucess;

    void OnClickUIButton() override;

protected:
    void OnSpawnFollower(TextButton_Qv& follower) override;
};

}  // namespace variant
