#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/BaseToggler_Qv.h"

namespace game {

// Opens or closes all its togglers with one call and a sound, and calls `finish` once every member has
// reported, so it waits for the slowest. A group without members never finishes.
class TogglerGroup_Qv : public engine::Component {
public:
    std::string id;
    std::vector<engine::Ref<engine::Transform>> outsideGroups;
    std::vector<engine::Ref<BaseToggler_Qv>> toggles;
    engine::AudioClipPtr openSound;
    engine::AudioClipPtr closeSound;

    void SetState(bool state);
    void Open() { Open({}); }
    void Open(BaseToggler_Qv::Finish finish);
    void Close(BaseToggler_Qv::Finish finish);

private:
    void Run(bool open, const engine::AudioClipPtr& sound, BaseToggler_Qv::Finish finish);
    bool warnedMissing = false;
};

}  // namespace game
