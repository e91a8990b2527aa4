#include "app/Run/RunId.h"

#include <random>

#include <fmt/format.h>

#include "engine/platform/DateTime.h"

namespace app {

std::string NewRunId() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    // Apart from the game's generator, so naming a run never shifts a seeded one.
    std::random_device entropy;
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}-{:08x}", now.Year(), now.Month(), now.Day(),
                       now.Hour(), now.Minute(), now.Second(), entropy());
}

}  // namespace app
