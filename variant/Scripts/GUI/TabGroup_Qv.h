#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace variant {

// A page of a tabbed screen, shown and hidden with its own object.
class TabGroup_Qv : public engine::Component {
public:
    virtual void Open() { gameObject().SetActive(true); }
    virtual void Close() { gameObject().SetActive(false); }

protected:
    TabGroup_Qv() = default;
};

}  // namespace variant
