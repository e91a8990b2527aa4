#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// A group of objects for one phase: shown by day, or by night when `reverse`.
class EnvironmentGroup_Qv : public engine::Component {
public:
    bool reverse = false;

    void SetDay(bool isDay) { gameObject().SetActive(isDay != reverse); }
};

}  // namespace game
