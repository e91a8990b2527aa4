#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace app {

// What the program prints of one game family's run, on its progress lines and in its summary. Each
// family has one: it is made before the boot scene is built and lives as long as the run, owning its
// counters and its subscriptions, so nothing in the game keeps a global for it.
class RunTally {
public:
    using Labels = std::vector<std::pair<std::string, std::string>>;

    RunTally() = default;
    RunTally(const RunTally&) = delete;
    RunTally& operator=(const RunTally&) = delete;
    virtual ~RunTally() = default;

    // After each frame: what is measured from outside the game (the player's walk).
    virtual void AfterFrame() {}
    // The run as (label, value) pairs, in the order the lines print them.
    virtual Labels Describe() const = 0;

protected:
    // The analytics events the game has sent so far this run, whatever game it is.
    static size_t SentEvents();
};

}  // namespace app
