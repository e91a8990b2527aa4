/*
 * Checks the lucky draw: the weight of each list position, the waits between previews, the range
 * of drawn indices and the whole draw from a worker list. Most of it runs on static functions, so
 * a spinner object is made just for the empty list. The random tests fix the seed, so their draws
 * repeat from run to run.
 */
#include "game/Gameplay/Worker/WorkerSlot/LuckySpinnerBrk_Qv.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "support/GameDataTest.h"

using game::LuckySpinnerBrk_Qv;

namespace {

class LuckySpinner : public testsupport::GameDataTest {
protected:
    // How often each position of `list` is drawn in `draws` draws.
    static std::map<std::string, int> Draws(const LuckySpinnerBrk_Qv::DataList& list, int draws) {
        // An ID that was never drawn has no entry, so at() throws and fails the test instead of
        // reading 0.
        std::map<std::string, int> seen;
        for (int i = 0; i < draws; ++i) ++seen[LuckySpinnerBrk_Qv::GetRandWorker(list)->ID];
        return seen;
    }
};

TEST_F(LuckySpinner, WeightsFavourTheCurrentPositionAndHalveTheLowerSide) {
    // Beyond the full-weight positions 4 and 5, distance 2 gives 1/6 above and 1/12 below, and
    // distance 4 gives 1/10 above and 1/20 below.
    const float expected[] = {0.05f, 0.0625f, 0.08333f, 0.125f, 1.f, 1.f, 0.16667f, 0.125f, 0.1f, 0.08333f};
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(LuckySpinnerBrk_Qv::IndexWeight(i, 4, 1.f, 2.f), expected[i], 1e-4f) << "position " << i;
    // The tight range of a Godly nearest worker leaves one position at full weight.
    EXPECT_FLOAT_EQ(LuckySpinnerBrk_Qv::IndexWeight(4, 4, 0.1f, 2.f), 1.f);
    EXPECT_LT(LuckySpinnerBrk_Qv::IndexWeight(5, 4, 0.1f, 2.f), 1.f);
}

TEST_F(LuckySpinner, PreviewWaitsGrowFromQuickToSlow) {
    EXPECT_FLOAT_EQ(LuckySpinnerBrk_Qv::PreviewWait(0), 0.02f);
    // The expected numbers fit 0.02 + 0.48 * (i / 20)^2: position 19 gives 0.4532, and positions 0
    // to 19 add up to 3.364 s.
    EXPECT_NEAR(LuckySpinnerBrk_Qv::PreviewWait(19), 0.4532f, 1e-4f);
    float total = 0.f;
    for (int i = 0; i < LuckySpinnerBrk_Qv::kPreviewCount; ++i) total += LuckySpinnerBrk_Qv::PreviewWait(i);
    EXPECT_NEAR(total, 3.364f, 1e-3f);
}

TEST_F(LuckySpinner, DrawsStayInsideTheList) {
    engine::Random::InitState(7);
    // Two cases have a current position past the end of the list, 3 of 2 and 12 of 5, and one has
    // a single entry.
    struct Case {
        int current, max;
    } cases[] = {{4, 10}, {3, 2}, {0, 1}, {12, 5}};
    for (const auto& c : cases) {
        for (int i = 0; i < 200; ++i) {
            const int drawn = LuckySpinnerBrk_Qv::GetRandomIndex(c.current, c.max, 1.f, 2.f);
            ASSERT_GE(drawn, 0);
            ASSERT_LT(drawn, c.max) << "current " << c.current;
        }
    }
}

TEST_F(LuckySpinner, ADrawCentresFourAboveTheNearestWorkerOfTheList) {
    engine::Random::InitState(3);
    auto world = MakeWorld("lava", 10);
    AddLoader(world);
    // Nothing earned: the nearest worker is w0 (bonus 0), so positions 4 and 5 carry the full weight.
    const auto seen = Draws(world->Workers->Datas, 2000);
    // With the weights of the first test the ratios would be about 8 and 6. Asking for 4 and 3
    // leaves room for chance.
    EXPECT_GT(seen.at("w4"), seen.at("w3") * 4);
    EXPECT_GT(seen.at("w5"), seen.at("w6") * 3);

    // A one-record list always gives that record.
    EXPECT_EQ(Draws({world->Workers->Datas[7]}, 20).at("w7"), 20);
}

TEST_F(LuckySpinner, AnEmptyListDoesNotSpin) {
    auto& spinner = Add<LuckySpinnerBrk_Qv>("Spinner");
    bool finished = false, drawn = false;
    spinner.StartLuckyBox(
        {}, [&](game::WorkerBrk_Qv&) { finished = true; },
        [&](const game::WorkerDataBrk_Qv::Ptr&) { drawn = true; });
    // Longer than the 3.364 s of a full preview, so a spin that had started would have shown
    // itself.
    StepSeconds(5.0);
    EXPECT_FALSE(spinner.IsRandomizing());
    EXPECT_FALSE(drawn);
    EXPECT_FALSE(finished);
}

}  // namespace
