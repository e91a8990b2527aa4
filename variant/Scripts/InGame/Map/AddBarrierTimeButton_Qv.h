#pragma once

#include <functional>
#include <string>

#include "variant/Scripts/InGame/Map/CountDownButton_Qv.h"

namespace variant {

// The "+N minutes" fill button of a house barrier; its owner runs OnGetSucess when the ring is full.
class AddBarrierTimeButton_Qv : public CountDownButton_Qv {
public:
    int time = 0;  // minutes
    std::function<void()> OnGetSucess;

    std::string Content() const;

protected:
    void OnSpawnFollower(TextButton_Qv& follower) override;
};

}  // namespace variant
