#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerArea_Qv.h"

namespace variant {

// Several areas seen as one: the group is entered with the first of them and left with the last.
class GroupPlayerTriggerArea_Qv : public engine::Component {
public:
    std::vector<engine::Ref<PlayerTriggerArea_Qv>> areas;
    engine::Event<Player_Qv&> OnPlayerEnterGroup;
    engine::Event<Player_Qv&> OnPlayerExitGroup;
    int count = 0;  // how many of the areas the player is in

    void OnPlayerEnterArea(Player_Qv& player);
    void OnPlayerExitArea(Player_Qv& player);

protected:
    void Start() override;

private:
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace variant
