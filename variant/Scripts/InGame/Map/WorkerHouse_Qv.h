#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "variant/Scripts/InGame/Map/HouseType.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine
namespace game {
class TogglerGroup_Qv;
}

namespace variant {

class WorkerSlot_Qv;

// A plot of a variant world that the room manager gives out at each load: to the player or to a bot.
// It owns no per-frame logic; it answers slot queries in the order of its slots. The slots' savers, the
// barrier lock and the bot owner join it with their own classes.
class WorkerHouse_Qv : public engine::Component {
public:
    static constexpr const char* kPlayerHouseName = "YOUR HOUSE";

    std::vector<engine::Ref<WorkerSlot_Qv>> slots;  // every search goes in this order
    engine::Ref<game::TogglerGroup_Qv> toggler;     // true: the player's look; false: empty or a bot's
    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<engine::Transform> StartPoint;  // where the owner is placed and warped back to
    engine::Ref<engine::Transform> StealPoint;  // where a bot delivers a worker it carries
    engine::Prefab boosterGroup;                // made for the player's house
    engine::Ref<engine::Transform> boosterParent;
    HouseType type = HouseType::Empty;
    bool IsUsing = false;  // nothing reads it

    // Nobody's: no name, the plain look.
    void Empty();
    void SetName(const std::string& houseName);
    // The player's: named, in the player's look, with its booster group.
    void InitPlayerHouse();

    // The first slot that can take a worker; null when none can.
    WorkerSlot_Qv* GetAvailableSlot() const;
    // The uncollected money of every slot's pile.
    foundation::BigNumber GetMoneyEarned() const;

protected:
    void Awake() override;

private:
    void SetLook(bool playerLook);
};

}  // namespace variant
