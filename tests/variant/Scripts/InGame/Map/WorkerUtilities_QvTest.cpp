#include "variant/Scripts/InGame/Map/WorkerUtilities_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

struct OfferCase {
    int highest;  // Index of the highest bought worker
    int index;    // of the missed worker
    bool offered;
};
class MissedWorkerOffer : public testsupport::EngineTest, public testing::WithParamInterface<OfferCase> {};

// Until the tenth worker only workers beyond the highest bought one are offered; from then on that one
// too; never more than maxGap beyond it.
TEST_P(MissedWorkerOffer, OffersOnlyWorkersJustAheadOfTheHighestBought) {
    auto& utilities = engine::GameObject::Create("Utilities").AddComponent<variant::WorkerUtilities_Qv>();
    utilities.maxGap = 2;
    const OfferCase& c = GetParam();
    EXPECT_EQ(utilities.Qualifies(c.index, c.highest), c.offered) << c.highest << " " << c.index;
}

INSTANTIATE_TEST_SUITE_P(Cases, MissedWorkerOffer,
                         testing::Values(OfferCase{3, 3, false}, OfferCase{3, 4, true}, OfferCase{3, 5, true},
                                         OfferCase{3, 6, false}, OfferCase{9, 9, false},
                                         OfferCase{12, 11, false}, OfferCase{12, 12, true},
                                         OfferCase{12, 14, true}, OfferCase{12, 15, false}));

}  // namespace
