/*
 * Boots each variant world, steps one frame and checks that two offers in the scene are filled in:
 * the missed-worker offer and the point where a worker is earned by watching ads. It reads their
 * fields only and plays neither offer through.
 */
#include <gtest/gtest.h>

#include "content/Builders/VariantOffers.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "variant/Scripts/InGame/Map/GetWorkerPoint_Qv.h"
#include "variant/Scripts/InGame/Map/TriggerAdsButton_Qv.h"
#include "variant/Scripts/InGame/Map/WatchAdsButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerUtilities_Qv.h"

namespace {

// Each variant world's offers as its scene builds them.
class VariantOffers : public testsupport::EngineTest, public testing::WithParamInterface<const char*> {
protected:
    VariantOffers() { content::RegisterAll(); }
};

TEST_P(VariantOffers, TheMissedWorkerOfferAndTheAdWorkerPointAreComplete) {
    runtime().Boot(GetParam());
    StepFrame();
    // The pointer checks here are ASSERTs because the lines after them dereference the result, and
    // a null must end the test first.
    const auto* missed = engine::FindObjectOfType<variant::WorkerUtilities_Qv>();
    ASSERT_NE(missed, nullptr);
    EXPECT_GT(missed->baseTime, 0.f);
    EXPECT_GT(missed->increaseTime, 0.f);
    EXPECT_GT(missed->maxGap, 0);
    const auto* point = engine::FindObjectOfType<variant::GetWorkerPoint_Qv>();
    ASSERT_NE(point, nullptr);
    ASSERT_NE(point->data, nullptr) << "its worker data resolves";
    EXPECT_GT(point->data->AdsPrice, 0);
    EXPECT_TRUE(point->worker) << "a worker stands on show";
    EXPECT_TRUE(point->readySpawn);
    ASSERT_TRUE(point->triggerAds && point->watchAds);
    // The button's total must be the price in the worker data: a price of 3 needs a total of 3.
    EXPECT_EQ(point->triggerAds->total, point->data->AdsPrice);
    EXPECT_FALSE(point->triggerAds->location.empty());
    EXPECT_FALSE(point->watchAds->location.empty());
    EXPECT_GT(point->callSpawn.timeDelay, 0.f);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// With no name function given, gtest numbers the instances 0 and 1 in the order listed.
INSTANTIATE_TEST_SUITE_P(Worlds, VariantOffers, testing::Values("VariantTown", "VariantHarbour"));

}  // namespace
