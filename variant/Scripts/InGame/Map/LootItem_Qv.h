#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/Scripts/Datas/Identificator.h"

namespace variant {

// A piece of loot that is there until it is collected, in this session and every later one. Its flag is
// saved under its authored ID; without one it cannot be told from any other loot, so it is never
// collected and says so.
class LootItem_Qv : public engine::Component {
public:
    static constexpr const char* kKeyPrefix = "loot_collected_";

    engine::Ref<foundation::Identificator> id;

    // Empty without an ID.
    std::string collectKey() const;
    bool IsCollected() const;
    void SetCollected(bool value);
    void Collect() { SetCollected(true); }

protected:
    void Start() override;

private:
    bool HasID() const;
};

}  // namespace variant
