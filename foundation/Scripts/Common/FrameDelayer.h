#pragma once

#include "engine/resources/DataReader.h"

namespace foundation {

// True on every (delayNumber + 1)-th Check; every call when delayNumber is 0.
class FrameDelayer {
public:
    int delayNumber = 0;
    int count = 0;

    bool Check() {
        const int c = count;
        count = c < delayNumber ? c + 1 : 0;
        return c >= delayNumber;
    }

    void Deserialize(const engine::DataReader& reader) { reader.Read("delayNumber", delayNumber); }
};

}  // namespace foundation
