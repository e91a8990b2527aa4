/*
 * Registers a builder for the boot scene, which creates the publisher services, a clock, three
 * wanderers and three spinners. The clock and the wanderers run as coroutines and add to one
 * shared set of counters, while the spinners turn in `Update` and count nothing.
 * `DescribeBootScene` reads those counters as text, together with the number of analytics events
 * sent.
 */
#include "content/Boot/BootScene.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "publisher/Ads/AdManager.h"
#include "publisher/Analytics/ApiRemoteData.h"
#include "publisher/Analytics/FirebaseLogger.h"
#include "publisher/Analytics/RemoteConfigManager.h"
#include "publisher/Attribution/AdjustLogger.h"

namespace content {
namespace {
using namespace engine;

struct BootStats {
    int ticks = 0;
    int legs = 0;
    float distance = 0.f;
};
// Shared by the clock and all the wanderers, so `legs` and `distance` are sums over the three of
// them. Building the scene sets it back to zero.
BootStats g_stats;

// Counts game seconds and keeps the count in the store, so a relaunch sees the last run's clock.
class BootClock : public Component {
protected:
    void Start() override { StartCoroutine(Tick()); }

private:
    Routine Tick() {
        for (;;) {
            co_await WaitSeconds(1.f);
            ++g_stats.ticks;
            // Overwrites the stored count each second; since `g_stats` starts at zero for a new
            // scene, the stored value then starts again from 1.
            PlayerPrefs::SetInt("boot_last_ticks", g_stats.ticks);
        }
    }
};

// Walks to random points of the field, pausing a random while at each.
class BootWanderer : public Component {
public:
    float speed = 3.f;

protected:
    void Start() override { StartCoroutine(Walk()); }

private:
    Routine Walk() {
        for (;;) {
            const Vector3 target(Random::Range(-10.f, 10.f), 0.f, Random::Range(-10.f, 10.f));
            // `MoveTowards` stops at the target rather than passing it, so the loop ends however
            // long a frame was. At speed 2 a leg of 10 units takes about 5 seconds.
            while (Vector3::Distance(transform().position(), target) > 0.01f) {
                const Vector3 before = transform().position();
                transform().SetPosition(Vector3::MoveTowards(before, target, speed * Time::deltaTime()));
                // Measured from the positions before and after, so a shortened last step counts
                // for its real length.
                g_stats.distance += Vector3::Distance(before, transform().position());
                // Gives the frame back after one step; without it the whole leg would run inside a
                // single frame.
                co_await NextFrame();
            }
            ++g_stats.legs;
            co_await WaitSeconds(Random::Range(0.2f, 1.f));
        }
    }
};

class BootSpinner : public Component {
public:
    float degreesPerSecond = 90.f;

protected:
    void Update() override { transform().Rotate(0.f, degreesPerSecond * Time::deltaTime(), 0.f); }
};

// The publisher's services live for the whole run, as the boot scene's managers do.
void BuildServices() {
    GameObject& go = GameObject::Create("Publisher");
    DontDestroyOnLoad(go);
    // Created first because `ApiRemoteData` is given its address below.
    auto& remote = go.AddComponent<publisher::RemoteConfigManager>();
    go.AddComponent<publisher::AdManager>();
    go.AddComponent<publisher::FirebaseLogger>();
    go.AddComponent<publisher::AdjustLogger>();
    go.AddComponent<publisher::ApiRemoteData>().remoteManager = &remote;  // before its set-up runs
}

size_t SentEvents() {
    // Asking for the current runtime comes after this check, so the count can be read with no
    // runtime and is then 0, as it is without an analytics service.
    if (!Runtime::HasCurrent()) return 0;
    const Analytics* analytics = Runtime::Current().FindService<Analytics>();
    return analytics ? analytics->SentEvents().size() : 0;
}

void BuildBootScene() {
    // Cleared before any component exists, so nothing counted by the new scene is lost.
    g_stats = {};
    BuildServices();
    GameObject::Create("Clock").AddComponent<BootClock>();
    for (int i = 0; i < 3; ++i) {
        GameObject& w = GameObject::Create(fmt::format("Wanderer {}", i));
        // Speeds are 2, 3 and 4 units a second; the spinners below turn at 45, 90 and 135 degrees
        // a second.
        w.AddComponent<BootWanderer>().speed = 2.f + static_cast<float>(i);
        GameObject& s = GameObject::Create(fmt::format("Spinner {}", i));
        s.AddComponent<BootSpinner>().degreesPerSecond = 45.f * static_cast<float>(i + 1);
    }
}
}  // namespace

// Passes the builder itself and does not call it, so registering creates no objects.
void RegisterBootScene() { SceneManager::RegisterScene("Boot", BuildBootScene); }

// A snapshot at the time of the call, with the distance to two decimals (12.5 reads "12.50"). The
// event count comes from the analytics service, so resetting `g_stats` does not clear it.
std::vector<std::pair<std::string, std::string>> DescribeBootScene() {
    return {{"ticks", std::to_string(g_stats.ticks)},
            {"legs", std::to_string(g_stats.legs)},
            {"distance", fmt::format("{:.2f}", g_stats.distance)},
            {"events", std::to_string(SentEvents())}};
}

}  // namespace content
