#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "variant/Scripts/InGame/Map/IPlayerEnterTrigger_Qv.h"

namespace engine {
class TextMesh;
}
namespace game {
class TogglerGroup_Qv;
}

namespace variant {

class HouseLocker_Qv;

// The lock pad of a house: the player steps on it to lock his house for the base time; its sign counts
// the lock down ("Locked: 07:50").
class LockerGroup_Qv : public engine::Component, public IPlayerEnterTrigger_Qv {
public:
    engine::Ref<engine::TextMesh> timeText;
    engine::Ref<game::TogglerGroup_Qv> toggler;  // true while locked
    engine::AudioClipPtr lockSound;
    engine::Ref<HouseLocker_Qv> locker;
    engine::Event<> lockedBase;

    static std::string LockText(float secondsLeft);
    void OnPlayerEnter(Player_Qv& player) override;

protected:
    void Start() override;

private:
    engine::Subscription onState;
    engine::Subscription onTime;
};

}  // namespace variant
