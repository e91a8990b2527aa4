#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"
#include "foundation/Scripts/Inventories/InventoryData.h"

namespace foundation {

// A capped item that refills one unit every TimeRefill seconds of real time (lives that come back). The
// refill start is saved under "TIME_START_COUNT_DOWN_KEY" + ID as an ISO 8601 UTC text, readable on any
// device language; a missing or unreadable one counts as now.
class LimitedInventory : public InventoryData {
public:
    static constexpr const char* kTimeStartKey = "TIME_START_COUNT_DOWN_KEY";

    int MaxQuantity = 0;
    int TimeRefill = 0;

    bool IsFull() const { return Quantity() >= MaxQuantity; }
    std::string TIME_START_COUNT_DOWN_KEY() const { return kTimeStartKey + ID; }
    engine::DateTime TimeStartCountDownHeart() const;
    void SetTimeStartCountDownHeart(const engine::DateTime& value);

    // Adds the units earned since the saved start (up to the cap, without raising the event), carries the
    // leftover seconds into the start, and returns the seconds until the next unit (0 when full, or when
    // TimeRefill is not positive: such an item never refills by itself).
    int Refill();

    void Deserialize(const engine::DataReader& reader) override;

    // The saved text of a start, and back; nothing for a text that names no time.
    static std::string FormatStart(const engine::DateTime& value);
    static std::optional<engine::DateTime> ParseStart(std::string_view text);

protected:
    // The count-down runs only below the cap, so it starts when a consumption takes a full item below it.
    void OnComsume(int before) override;
};

}  // namespace foundation
