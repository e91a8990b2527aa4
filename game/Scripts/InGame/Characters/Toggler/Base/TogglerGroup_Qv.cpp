#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

#include <memory>

#include "engine/core/Debug.h"
#include "game/Data/GameSound.h"

namespace game {

void TogglerGroup_Qv::SetState(bool state) {
    for (const auto& toggle : toggles) {
        if (toggle) toggle->SetState(state);
    }
}

void TogglerGroup_Qv::Open(BaseToggler_Qv::Finish finish) { Run(true, openSound, std::move(finish)); }

void TogglerGroup_Qv::Close(BaseToggler_Qv::Finish finish) { Run(false, closeSound, std::move(finish)); }

void TogglerGroup_Qv::Run(bool open, const engine::AudioClipPtr& sound, BaseToggler_Qv::Finish finish) {
    GameSound::Play(sound);
    // One count per call, shared by the members' reports; it lives as long as a report may still come.
    struct Progress {
        int reports = 0;
        int expected = 0;  // the members there to report
        bool finished = false;
    };
    auto progress = std::make_shared<Progress>();
    for (const auto& toggle : toggles) progress->expected += toggle ? 1 : 0;
    // Nothing to wait for: done at once.
    if (progress->expected == 0) {
        if (finish) finish();
        return;
    }
    const engine::Ref<TogglerGroup_Qv> self(this);
    const auto report = [progress, self, finish = std::move(finish)] {
        progress->reports += 1;
        if (progress->finished || !self) return;
        if (progress->reports >= progress->expected) {
            // A member reporting again must not finish the call twice.
            progress->finished = true;
            if (finish) finish();
        }
    };
    // Copy: a member's report may change the list.
    const std::vector<engine::Ref<BaseToggler_Qv>> members = toggles;
    for (const auto& toggle : members) {
        if (!toggle) {
            if (!warnedMissing)
                engine::Debug::LogWarning("Toggler group '" + name() + "' has a missing toggler");
            warnedMissing = true;
            continue;
        }
        if (open) {
            toggle->Open(report);
        } else {
            toggle->Close(report);
        }
    }
}

}  // namespace game
