#pragma once

#include <memory>
#include <utility>

#include "app/AutoPlay/Behaviour.h"

namespace app::live {

class FieldRun;
class HouseChores;
class LavaWatch;

// While the warning line or the lava shows: out of it and off its course, to whichever dry place is
// nearer (the high ground, or home where the chores go on), fetching the workers it leaves dry on the
// way; there it waits until the lava has fallen.
class LavaDodge : public Behaviour {
public:
    // `field` and `chores` are behaviours of the same list, which outlives its members' calls.
    LavaDodge(std::shared_ptr<LavaWatch> lava, FieldRun& field, HouseChores& chores)
        : lava(std::move(lava)), field(field), chores(chores) {}
    bool Act(Pilot& pilot) override;

private:
    std::shared_ptr<LavaWatch> lava;
    FieldRun& field;
    HouseChores& chores;
    bool waiting = false;
};

}  // namespace app::live
