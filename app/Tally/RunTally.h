#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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
    // The summary file's body: {"state": what the run ends in, "counters": what this run did}. By default
    // Describe()'s pairs split by IsState, a value that reads whole as a number written as one.
    virtual nlohmann::ordered_json Summary() const;
    // Where things are, for a person or a script steering the player: none by default.
    virtual Labels Whereabouts() const { return {}; }

protected:
    // Whether one of Describe()'s labels is the state of the moment rather than a count of the run.
    virtual bool IsState(std::string_view label) const;
    // The analytics events the game has sent so far this run, whatever game it is.
    static size_t SentEvents();
};

}  // namespace app
