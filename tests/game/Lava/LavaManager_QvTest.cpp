/*
 * Runs the lava loop on the game clock and compares what it announces, and where its zones stand,
 * with a fixed timetable: 10 s of quiet, 5 s of countdown with the markers up, then rise, hold and
 * fall, done about 22 s after the start. The fixture records each countdown, start and freeze
 * event with its time, and the tests step to chosen moments and read that record. Freezing,
 * restarting and pausing each cut into the timetable at a known point. The last test calls the
 * level and height calculations directly, without running the loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Lava/LavaKill_Qv.h"
#include "game/Lava/LavaManager_Qv.h"
#include "support/EngineTest.h"

namespace {
using game::LavaKill_Qv;
using game::LavaLevel;
using game::LavaManager_Qv;

// What the loop announced, with the game time it came at.
struct Heard {
    std::string event;
    // Seconds left for a countdown or a freeze, the level's number for a start.
    float value;
    double at;
};

// A manager with two zones (heights 0 to 10) and their markers, filling every cycle to `percent` of
// its level table's first entry; the events it raises are kept in order.
class LavaLoop : public testsupport::EngineTest {
protected:
    LavaLoop() {
        data->minY = 0.f;
        data->maxY = 10.f;
        auto& manager = engine::GameObject::Create("Lava").AddComponent<LavaManager_Qv>();
        lava = &manager;
        for (int i = 0; i < 2; ++i) {
            auto& zone = engine::GameObject::Create("Zone" + std::to_string(i)).AddComponent<LavaKill_Qv>();
            zone.data = data;
            // Height 5 is neither end of the range, so the drop to the minimum at the start can be
            // seen, and z = 3 shows that the other axes are left alone.
            zone.transform().SetPosition({i * 20.f, 5.f, 3.f});
            zones.push_back(&zone);
            manager.lavaZones.emplace_back(&zone);
            auto& marker = engine::GameObject::Create("Marker" + std::to_string(i));
            markers.push_back(&marker);
            manager.lavaPreviewZones.emplace_back(&marker);
        }
        manager.levelWeights = {1.f, 0.f, 0.f, 0.f};  // always Easy: 0.5
        // The events are static, shared by all managers, and the handlers capture this fixture;
        // subs holds the subscriptions for as long as the fixture lives.
        subs.push_back(LavaManager_Qv::OnLavaCountdown.Subscribe([this](float t) { Hear("countdown", t); }));
        subs.push_back(LavaManager_Qv::OnLavaStart.Subscribe(
            [this](LavaLevel level) { Hear("start", static_cast<float>(level)); }));
        subs.push_back(LavaManager_Qv::OnLavaFrozen.Subscribe([this](float t) { Hear("frozen", t); }));
    }
    void Hear(const char* event, float value) {
        heard.push_back({event, value, engine::Time::timeAsDouble()});
    }
    // Returns copies in order of arrival, so a result taken earlier does not grow as the loop runs
    // on.
    std::vector<Heard> Of(const std::string& event) const {
        std::vector<Heard> out;
        for (const Heard& h : heard) {
            if (h.event == event) out.push_back(h);
        }
        return out;
    }
    bool ZoneUp(int i) const { return zones[i]->gameObject().activeSelf(); }
    float ZoneY(int i) const { return zones[i]->transform().position().y; }

    std::shared_ptr<game::LavaData_Qv> data = std::make_shared<game::LavaData_Qv>();
    LavaManager_Qv* lava = nullptr;
    std::vector<LavaKill_Qv*> zones;
    std::vector<engine::GameObject*> markers;
    std::vector<Heard> heard;
    std::vector<engine::Subscription> subs;
};

TEST_F(LavaLoop, StartsEmptyCountsDownAfterTenSecondsAndRisesAtFifteen) {
    StepFrame();
    EXPECT_FALSE(ZoneUp(0));
    EXPECT_FLOAT_EQ(ZoneY(0), 0.f) << "set to its minimum at start";
    EXPECT_EQ(zones[0]->transform().position().z, 3.f);
    EXPECT_FALSE(markers[0]->activeSelf());

    StepSeconds(14.9);
    const auto countdown = Of("countdown");
    ASSERT_EQ(countdown.size(), 5u);
    // The values run 5, 4, 3, 2, 1 at 10, 11, 12, 13 and 14 s.
    for (size_t i = 0; i < countdown.size(); ++i) {
        EXPECT_FLOAT_EQ(countdown[i].value, 5.f - static_cast<float>(i));
        EXPECT_NEAR(countdown[i].at, 10.0 + static_cast<double>(i), 0.05);
    }
    EXPECT_TRUE(markers[0]->activeSelf()) << "the preview shows during the countdown";
    // Half of the range 0 to 10: the marker already stands where the lava will stop.
    EXPECT_FLOAT_EQ(markers[1]->transform().position().y, 5.f);
    EXPECT_TRUE(Of("start").empty());

    StepSeconds(0.2);
    ASSERT_EQ(Of("start").size(), 1u);
    EXPECT_NEAR(Of("start")[0].at, 15.0, 0.05);
    EXPECT_TRUE(ZoneUp(0) && ZoneUp(1));

    StepSeconds(3.0);  // 18.1 s: risen, preview gone
    EXPECT_NEAR(ZoneY(1), 5.f, 1e-4f);
    EXPECT_FALSE(markers[0]->activeSelf());
    StepSeconds(4.0);  // 22.1 s: fallen and hidden
    EXPECT_FALSE(ZoneUp(0));
    EXPECT_FLOAT_EQ(ZoneY(0), 0.f);
    StepSeconds(10.0);  // the next cycle's countdown at 32 s
    // Five from the first cycle and the first of the second. The fall ends near 22 s and the quiet
    // wait adds 10.
    ASSERT_EQ(Of("countdown").size(), 6u);
    EXPECT_NEAR(Of("countdown")[5].at, 32.0, 0.1);
}

TEST_F(LavaLoop, FreezeDuringTheHoldEmptiesTheLavaCountsItsSecondsAndResumesWithAQuietWait) {
    StepSeconds(19.0);  // holding at the level
    ASSERT_TRUE(ZoneUp(0));
    testsupport::LogCapture log;
    // The zones are checked without a step, so the freeze has to empty them within the call.
    lava->StopLava(15.f);
    EXPECT_TRUE(lava->isPaused);
    EXPECT_FALSE(ZoneUp(0) || ZoneUp(1));
    EXPECT_FLOAT_EQ(ZoneY(0), 0.f);
    lava->StopLava(30.f);  // ignored while frozen

    StepSeconds(14.9);
    const auto frozen = Of("frozen");
    // One event a second from 19 s, 15 down to 1; the last comes at 33 s and the freeze ends at 34
    // s.
    ASSERT_EQ(frozen.size(), 15u) << "a second freeze neither extends nor restarts the first";
    for (size_t i = 0; i < frozen.size(); ++i) {
        EXPECT_FLOAT_EQ(frozen[i].value, 15.f - static_cast<float>(i));
        EXPECT_NEAR(frozen[i].at, 19.0 + static_cast<double>(i), 0.05);
    }
    EXPECT_FALSE(ZoneUp(0)) << "the abandoned cycle's zones stay down";
    EXPECT_FLOAT_EQ(ZoneY(0), 0.f);
    StepSeconds(0.2);
    EXPECT_FALSE(lava->isPaused);
    StepSeconds(9.7);  // 43.8 s
    // Still the five of the first cycle: the next countdown is due at 34 + 10 = 44 s, and the
    // following step reaches 44.1 s.
    EXPECT_EQ(Of("countdown").size(), 5u);
    StepSeconds(0.3);
    EXPECT_EQ(Of("countdown").size(), 6u) << "a countdown 10 s after the freeze ended";
    // The front of the list is read only if the check fails, so never on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(LavaLoop, RestartDuringAFreezeEndsItQuietlyAndCountsDownTenSecondsLater) {
    StepSeconds(16.0);
    lava->StopLava(15.f);
    StepSeconds(3.0);
    const size_t frozenBefore = Of("frozen").size();
    // This is at 19 s, with 12 s of the freeze left. The next countdown is due at 29 s, and the
    // two steps below stop at 28.9 s and 29.1 s.
    lava->RestartCycle();
    EXPECT_FALSE(lava->isPaused);
    StepSeconds(9.9);
    EXPECT_EQ(Of("frozen").size(), frozenBefore);
    EXPECT_FALSE(ZoneUp(0));
    EXPECT_EQ(Of("countdown").size(), 5u);
    StepSeconds(0.2);
    EXPECT_EQ(Of("countdown").size(), 6u);
}

TEST_F(LavaLoop, APausedGameHoldsTheRiseWhereItIs) {
    StepSeconds(16.5);
    const float y = ZoneY(0);
    EXPECT_GT(y, 0.f);
    // Frames still run while the time scale is 0, but game time stands still. The 1.6 s after it
    // is restored bring game time to 18.1 s, when the rise is over.
    engine::Time::SetTimeScale(0.f);
    StepSeconds(5.0);
    EXPECT_FLOAT_EQ(ZoneY(0), y);
    EXPECT_EQ(Of("start").size(), 1u);
    engine::Time::SetTimeScale(1.f);
    StepSeconds(1.6);
    EXPECT_NEAR(ZoneY(0), 5.f, 1e-4f);
}

TEST_F(LavaLoop, ZonesAndMarkersOfDifferentCountsStillRiseWithoutAPreview) {
    // Leaves one marker against three zones, one of them null. The loop then shows no preview at
    // 12 s, in the middle of the countdown, but still lifts the real zones.
    lava->lavaPreviewZones.pop_back();
    lava->lavaZones.emplace_back(nullptr);
    StepSeconds(12.0);
    EXPECT_FALSE(markers[0]->activeSelf());
    StepSeconds(6.2);
    EXPECT_NEAR(ZoneY(0), 5.f, 1e-4f);
}

TEST_F(LavaLoop, PicksOnlyWeightedLevelsAndClampsEveryFillToTheZone) {
    struct PickCase {
        std::vector<float> weights;
        int level;
    };
    // At most one weight in each list is above zero, so a random draw has a single right answer.
    // An empty list gives level 0, and a list shorter than the four levels is accepted.
    const PickCase picks[] = {
        {{}, 0}, {{0.f, 0.f, 0.f, 1.f}, 3}, {{0.f, 2.f, 0.f, 0.f}, 1}, {{0.f, 0.f, 5.f}, 2}};
    for (const PickCase& c : picks) {
        lava->levelWeights = c.weights;
        for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(lava->GetRandomLevel(), c.level) << c.weights.size();
    }
    EXPECT_FLOAT_EQ(lava->GetPercent(3), 1.2f);
    // Indexes outside the table, below 0 or past 3, give a fill of 0 and do not fail.
    EXPECT_FLOAT_EQ(lava->GetPercent(-1), 0.f);
    EXPECT_FLOAT_EQ(lava->GetPercent(4), 0.f);
    // Unclamped, 1.2 would give a height of 12 and -0.5 a height of -5; both are held to the range
    // 0 to 10.
    EXPECT_FLOAT_EQ(zones[0]->GetTargetY(1.2f), 10.f);
    EXPECT_FLOAT_EQ(zones[0]->GetTargetY(1.f), 10.f);
    EXPECT_FLOAT_EQ(zones[0]->GetTargetY(-0.5f), 0.f);
    lava->ShowPreview(1.2f);
    EXPECT_FLOAT_EQ(markers[0]->transform().position().y, 10.f) << "the overflow marker sits at the top";
}

}  // namespace
