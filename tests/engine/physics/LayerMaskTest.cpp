/*
 * Checks the mapping between layer names, layer indices 0 to 31 and bit masks, including lookups
 * that fail.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

using namespace engine;

TEST(LayerMask, NamesMapBothWays) {
    LayerMask::SetLayerName(8, "Player");
    LayerMask::SetLayerName(9, "Worker");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Worker");
    EXPECT_EQ(LayerMask::GetMask({"Player", "Worker"}), (1 << 8) | (1 << 9));
}

TEST(LayerMask, UnknownNamesAndIndicesAreHarmless) {
    testsupport::LogCapture log;
    EXPECT_EQ(LayerMask::NameToLayer("No Such Layer"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed layers are not found by an empty name
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // The unknown name is skipped and adds no bit; Default is layer 0, so the mask is 1.
    EXPECT_EQ(LayerMask::GetMask({"No Such Layer", "Default"}), 1);
    // One past the last index: the name is refused with an error. The failed lookups above log
    // none.
    LayerMask::SetLayerName(32, "Overflow");
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(LayerMask::NameToLayer("Overflow"), -1);
}

TEST(LayerMask, ContainsTestsItsBits) {
    // Bit 31 is the sign bit of an int, so it gets its own check.
    const LayerMask mask = (1 << 3) | (1 << 31);
    EXPECT_TRUE(mask.Contains(3));
    EXPECT_TRUE(mask.Contains(31));
    EXPECT_FALSE(mask.Contains(4));
    EXPECT_FALSE(mask.Contains(-1));
    EXPECT_FALSE(mask.Contains(32));
}
